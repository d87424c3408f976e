// The headless key script: parsing of its items, consumption, and the rewrite that hands the rest to the next program.
#include "host/keyscript.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "host/cp437.h"
#include "host/keys.h"
#include "host/strings.h"

namespace host::keyscript {
namespace {

struct item {
    enum class kind { keys, snap, snapattr, bad, comment } what = kind::comment;
    std::string line;    // as written, for the rewrite
    std::string text;    // keys: the CP437 bytes of a quoted text; empty for a single code
    std::uint16_t code = 0;  // keys: the single code when text is not used
    bool quoted = false;
    bool ahead = false;
    std::size_t next = 0;  // keys of a text already taken
};

std::string script_path;
bool have_script = false;
std::vector<item> items;
std::size_t position = 0;

// A CR is cut only from the end, where a CR LF script leaves it.
std::string_view trim(std::string_view s) { return host::trim_right(host::trim_left(s, " \t"), " \t\r"); }

bool parse_quoted(std::string_view s, std::string& bytes) {
    std::string utf8;
    std::size_t i = 1;
    for (; i < s.size() && s[i] != '"'; ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) ++i;
        utf8 += s[i];
    }
    if (i + 1 != s.size()) return false;  // no closing quote, or something after it
    return utf8_to_cp437(utf8, bytes);
}

bool parse_raw_code(std::string_view s, std::uint16_t& code) {
    if (s.size() < 3 || s.size() > 6 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return false;
    unsigned v = 0;
    for (char c : s.substr(2)) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    code = static_cast<std::uint16_t>(v);
    return true;
}

item parse_line(std::string_view raw) {
    item it;
    it.line = std::string(trim(raw));
    std::string_view s = it.line;
    if (s.empty() || s[0] == '#') return it;
    if (s == "snap") {
        it.what = item::kind::snap;
        return it;
    }
    if (s == "snapattr") {
        it.what = item::kind::snapattr;
        return it;
    }
    it.what = item::kind::keys;
    if (s.size() > 6 && s.substr(0, 6) == "ahead ") {
        it.ahead = true;
        s = trim(s.substr(6));
    }
    if (!s.empty() && s[0] == '"') {
        it.quoted = true;
        if (!parse_quoted(s, it.text)) it.what = item::kind::bad;
    } else if (!parse_raw_code(s, it.code) && (it.code = key_code_of_name(s)) == 0) {
        it.what = item::kind::bad;
    }
    return it;
}

std::size_t key_count(const item& it) { return it.quoted ? it.text.size() : 1; }

std::uint16_t key_at(const item& it, std::size_t i) {
    return it.quoted ? static_cast<unsigned char>(it.text[i]) : it.code;
}

void append_to_snap_file(const std::string& text) {
    const char* path = std::getenv("ERC_SCREEN");
    if (!path || !*path) return;
    if (std::FILE* f = std::fopen(path, "ab")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// The line that stands for what is left of an item: a text partly typed
// is written again with only its remaining characters.
std::string remaining_line(const item& it) {
    if (it.what != item::kind::keys || !it.quoted || it.next == 0) return it.line;
    std::string out = it.ahead ? "ahead \"" : "\"";
    for (char c : cp437_to_utf8(std::string_view(it.text).substr(it.next))) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

// Skips what holds no key; with run set, snaps are taken and bad items
// reported on the way, as they are reached.
bool advance_to_key(bool run) {
    while (position < items.size()) {
        item& it = items[position];
        if (it.what == item::kind::keys && it.next < key_count(it)) return true;
        if (!run && it.what != item::kind::keys && it.what != item::kind::comment && it.what != item::kind::bad)
            return false;
        if (run) {
            if (it.what == item::kind::snap) snap(false);
            if (it.what == item::kind::snapattr) snap(true);
            if (it.what == item::kind::bad) append_to_snap_file("-- bad key item: " + it.line + "\n");
        } else if (it.what == item::kind::bad) {
            return false;  // reported when a key is really wanted
        }
        ++position;
    }
    return false;
}

}  // namespace

void load(const std::string& path) {
    script_path = path;
    have_script = true;
    reload();
}

bool loaded() { return have_script; }

void reload() {
    items.clear();
    position = 0;
    std::ifstream in(script_path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) items.push_back(parse_line(line));
}

bool next_key(std::uint16_t& code) {
    if (!advance_to_key(true)) return false;
    item& it = items[position];
    code = key_at(it, it.next++);
    return true;
}

bool key_waiting() {
    if (!advance_to_key(false)) return false;
    return items[position].ahead;
}

void drop_waiting() {
    while (advance_to_key(false) && items[position].ahead) items[position].next = key_count(items[position]);
}

void save() {
    if (!have_script) return;
    std::string out;
    for (std::size_t i = position; i < items.size(); ++i) {
        const item& it = items[i];
        if (it.what == item::kind::keys && it.next >= key_count(it)) continue;
        out += remaining_line(it);
        out += '\n';
    }
    const std::string temp = script_path + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (std::fclose(f) != 0 || !ok || std::rename(temp.c_str(), script_path.c_str()) != 0) std::remove(temp.c_str());
}

}  // namespace host::keyscript
