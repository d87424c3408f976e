// The key names of the key-script language.
#include <array>
#include <cctype>
#include <string>

#include "host/keycodes.h"
#include "host/keys.h"

namespace host {
namespace {

// Translates a key's written name, in upper or lower case, to its BIOS code, with 0 for a name it
// does not know. key_code_of_name tries the table of whole names first, then plain function keys,
// and last strips a Shift-, Ctrl- or Alt- prefix and interprets what remains.
struct named_key {
    std::string_view name;
    std::uint16_t code;
};

// Names the prefix rules cannot build belong here: Alt-F12 is listed because function_number stops
// at 10. The array size must match the entries, as a spare element would have an empty name.
constexpr std::array<named_key, 24> fixed_names = {{
    {"Enter", key::enter},        {"Esc", key::esc},           {"Tab", key::tab},
    {"Shift-Tab", key::shift_tab}, {"Backspace", key::backspace}, {"Space", key::space},
    {"Up", key::up},              {"Down", key::down},         {"Left", key::left},
    {"Right", key::right},        {"Home", key::home},         {"End", key::end},
    {"PgUp", key::pgup},          {"PgDn", key::pgdn},         {"Ins", key::ins},
    {"Del", key::del},            {"Ctrl-Left", key::ctrl_left}, {"Ctrl-Right", key::ctrl_right},
    {"Ctrl-PgUp", key::ctrl_pgup}, {"Ctrl-PgDn", key::ctrl_pgdn}, {"Ctrl-Home", key::ctrl_home},
    {"Ctrl-End", key::ctrl_end},  {"Alt-=", key::alt_equals},  {"Alt-F12", key::alt_f12},
}};

bool same_name(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range and stop "Up" from matching "UpX".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool strip_prefix(std::string_view& name, std::string_view prefix) {
    // Something must follow the prefix, so "Ctrl-" alone fails, and name is left unchanged on
    // failure.
    if (name.size() <= prefix.size() || !same_name(name.substr(0, prefix.size()), prefix)) return false;
    name.remove_prefix(prefix.size());
    return true;
}

// "1".."10" as a function key number, else 0.
int function_number(std::string_view rest) {
    // The F is required: "F10" and "f3" give 10 and 3, while "F0", "F05" and "F11" give 0.
    if (rest.size() < 2 || (rest[0] != 'F' && rest[0] != 'f')) return 0;
    rest.remove_prefix(1);
    if (rest == "10") return 10;
    if (rest.size() == 1 && rest[0] >= '1' && rest[0] <= '9') return rest[0] - '0';
    return 0;
}

}  // namespace

std::uint16_t key_code_of_name(std::string_view name) {
    for (const auto& k : fixed_names)
        if (same_name(name, k.name)) return k.code;
    if (int n = function_number(name)) return key::f(n);
    std::string_view rest = name;
    if (strip_prefix(rest, "Shift-")) {
        if (int n = function_number(rest)) return key::shift_f(n);
        return 0;
    }
    if (strip_prefix(rest, "Ctrl-")) {
        if (int n = function_number(rest)) return key::ctrl_f(n);
        // "Ctrl-C" and "Ctrl-c" both give 3. The letter test matters because key::ctrl does no
        // checking of its own.
        if (rest.size() == 1 && std::isalpha(static_cast<unsigned char>(rest[0]))) return key::ctrl(rest[0]);
        return 0;
    }
    if (strip_prefix(rest, "Alt-")) {
        if (int n = function_number(rest)) return key::alt_f(n);
        // key::alt uses the letter as a table index, so only a letter may reach it; "Alt-x" gives
        // 0x2D00.
        if (rest.size() == 1 && std::isalpha(static_cast<unsigned char>(rest[0]))) return key::alt(rest[0]);
        if (rest.size() == 1 && std::isdigit(static_cast<unsigned char>(rest[0]))) return key::alt_digit(rest[0] - '0');
    }
    return 0;
}

}  // namespace host
