// form/file_name_dialog: picking or typing a block file name from the documents directory.
#include "form/file_name_dialog.h"

#include <algorithm>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/text.h"
#include "console/window.h"
#include "form/file_util.h"
#include "host/dosfile.h"
#include "shell/block.h"
#include "shell/paths.h"

namespace form {

namespace {

namespace key = console::key;

// Runs a loop that redraws a directory list and an input line, reads one key and acts on it until
// a name is accepted or Esc is pressed. The dialog struct holds the directory, pattern, found
// names and scroll position; list() refills the names, and the two show methods paint them and the
// typed text. Characters pass through accepts(); on Enter, resolve() builds a full path that is
// listed as a new directory or pattern, refused, or returned. The directory must end in a
// backslash because names and patterns are appended to it directly.
constexpr int box_left = 20, box_top = 3, box_right = 59, box_bottom = 21;
constexpr int list_row = 8, list_col = 36, list_rows = 10;
constexpr int input_row = 19, input_col = 30;
constexpr std::size_t max_name = 20, max_listed = 300;
constexpr int box_colour = 11, note_colour = 3, empty_colour = 6, text_colour = 7;

bool all_letters_and_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return console::is_letter(c) || console::is_digit(c); });
}

bool is_scrap(std::string_view base) {
    std::string upper(base);
    console::to_upper(upper);
    return upper == "SCRAP";
}

// The file part of a typed name: after its last backslash or drive colon.
std::string_view file_part(std::string_view name) {
    const auto at = name.find_last_of("\\:");
    return at == std::string_view::npos ? name : name.substr(at + 1);
}

std::string base_of(std::string_view file) { return std::string(file.substr(0, file.find('.'))); }

// A typed name is relative to the listed directory unless it names a drive
// or starts at a root.
std::string resolve(const std::string& dir, std::string_view name) {
    if (name.size() >= 2 && name[1] == ':') return std::string(name);
    // A root path borrows the drive from the listed directory: with dir "C:\DOCS\", "\OLD\A"
    // becomes "C:\OLD\A". This relies on dir starting with a drive letter and colon.
    if (!name.empty() && name[0] == '\\') return dir.substr(0, 2) + std::string(name);
    return dir + std::string(name);
}

struct dialog {
    std::string dir;      // listed directory, with its trailing backslash
    std::string pattern;  // "*.ERD"
    std::string ext;      // "ERD"
    std::vector<std::string> names;
    std::size_t first = 0;

    void list() {
        names.clear();
        first = 0;
        host::find_handle find;
        // The cap counts accepted names and applies before the sort, so in a larger directory the
        // first 300 found are kept, not the first 300 in alphabetical order.
        for (int rc = find.first(dir + pattern, 0); rc == 0 && names.size() < max_listed; rc = find.next()) {
            const std::string base = base_of(find.found().name);
            if (all_letters_and_digits(base) && !is_scrap(base)) names.push_back(base);
        }
        std::sort(names.begin(), names.end());
    }

    void show_list() const {
        std::string where = dir + pattern;
        // A long path loses its beginning, so the pattern at its end stays visible.
        if (where.size() > 36) where.erase(0, where.size() - 36);
        console::put_text(6, box_left + 2, std::string(36, ' '), box_colour);
        console::put_text(6, box_left + 2, where, box_colour);
        for (int i = 0; i < list_rows; ++i) {
            const std::size_t at = first + static_cast<std::size_t>(i);
            std::string text = at < names.size() ? names[at] : std::string();
            // Padding to 8 wipes the previous name from the row, and rows past the end of the list
            // become blank the same way.
            text.resize(8, ' ');
            console::put_text(list_row + i, list_col, text, box_colour);
        }
    }

    void show_input(const std::string& typed) const {
        // The underscores go first so that characters removed with Backspace are painted over.
        console::put_text(input_row, input_col, std::string(max_name, '_'), empty_colour);
        console::put_text(input_row, input_col, typed, text_colour);
        console::set_cursor(input_row, input_col + static_cast<int>(typed.size()));
    }
};

// The 8.3 rules over the typed text: at most 8 characters before a point
// and 3 after in each part, one drive colon in second place.
bool accepts(const std::string& typed, char c, bool restricted) {
    if (typed.size() >= max_name) return false;
    const bool alnum = console::is_letter(c) || console::is_digit(c);
    // Restricted text can hold no point, colon or backslash, so its whole length is the base name
    // and one limit of 8 is enough.
    if (restricted) return alnum && typed.size() < 8;
    const std::string_view part = file_part(typed);
    const auto point = part.find('.');
    switch (c) {
        case ':': return typed.size() == 1 && console::is_letter(typed[0]);
        case '\\': return true;
        case '.': return point == std::string_view::npos;
        default:
            if (!alnum && c != '*') return false;
            // For "REPORT.ER" the size is 9 and the point is at 6, so 9 - 6 - 1 = 2 and one more
            // character fits; after "REPORT.ERD" the result is 3 and the next is refused.
            return point == std::string_view::npos ? part.size() < 8 : part.size() - point - 1 < 3;
    }
}

bool is_directory(const std::string& path) {
    int attrib = 0;
    // A failed attribute query counts as no directory, so an unknown name is handled as a file
    // name.
    return host::dos_get_attrib(path, attrib) == 0 && (attrib & host::attr::directory) != 0;
}

}  // namespace

bool file_name_dialog(std::string& name, std::string_view prompt, bool restricted) {
    name.clear();
    dialog d;
    d.dir = shell::build_path(shell::off::docs_drive, shell::off::docs_dir, "");
    d.ext = shell::block_string(shell::off::form_ext, 4);
    if (!d.ext.empty()) d.ext.back() = 'D';
    d.pattern = "*." + d.ext;
    console::scoped_window window(0, 0, 24, 79);
    console::draw_box(box_left, box_top, box_right, box_bottom, "", box_colour);
    console::put_text_centred(box_top + 1, prompt, note_colour);
    console::put_text_centred(box_bottom, "PGUP/PGDN", note_colour);
    console::cursor_from_shell();
    d.list();
    std::string typed;
    for (;;) {
        d.show_list();
        d.show_input(typed);
        const int k = console::get_key();
        if (k == key::esc) return false;
        if (k == key::backspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (k == key::pgup) {
            // first is unsigned, so it is compared before the subtraction; otherwise it would wrap
            // around at the top of the list.
            d.first = d.first >= list_rows ? d.first - list_rows : 0;
        } else if (k == key::pgdn) {
            // With 25 names first goes 0, 10, 20 and then stays, because 20 + 10 is not below 25.
            if (d.first + list_rows < d.names.size()) d.first += list_rows;
        } else if (k == key::enter) {
            // Besides ignoring the key, this guards the typed.back() calls further down.
            if (typed.empty()) continue;
            const std::string full = resolve(d.dir, typed);
            const std::string_view file = file_part(full);
            if (typed.find('*') != std::string::npos) {
                // A pattern lists another directory (and other names).
                d.dir = full.substr(0, full.size() - file.size());
                // From "D:\X\A*" the directory becomes "D:\X\" and the pattern "A*." plus the
                // default extension. d.ext itself stays unchanged for names accepted later.
                d.pattern = file.find('.') == std::string_view::npos ? std::string(file) + "." + d.ext : std::string(file);
                d.list();
                typed.clear();
            } else if (typed.back() == '\\' || is_directory(full)) {
                // The backslash is added where it was not typed, which keeps the rule on dir; the
                // current pattern is kept.
                d.dir = typed.back() == '\\' ? full : full + "\\";
                d.list();
                typed.clear();
            } else if (is_scrap(base_of(file))) {
                console::beep();
            } else {
                // Only the file part is searched for a point, so one in a directory name does not
                // suppress the extension. Whether the file exists is not checked here.
                name = file.find('.') == std::string_view::npos ? full + "." + d.ext : full;
                return true;
            }
        } else if (k > 0 && k < 0x100 && accepts(typed, static_cast<char>(k), restricted)) {
            typed.push_back(console::to_upper(static_cast<char>(k)));
        } else {
            console::beep();
        }
    }
}

}  // namespace form
