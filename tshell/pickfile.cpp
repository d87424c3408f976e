/*
 * Shows the reports of the data directory in a scrolling list and turns key presses into commands
 * for tshell. Opening, creating and printing start nothing here: the command line goes into the
 * shell's slots and the selector ends, so that tshell can run it. Deleting is done on the spot and
 * followed by a fresh listing. Directories, program names and the extension are read from the
 * shell block whenever they are needed, so the segment must have been checked before run_pickfile
 * is called.
 */
#include "tshell/pickfile.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/text.h"
#include "host/dosfile.h"
#include "shell/block.h"
#include "shell/paths.h"
#include "shell/segment.h"

namespace tshell {

namespace {

namespace off = shell::off;

constexpr int box_left = 10, box_top = 1, box_right = 69, box_bottom = 21;
// 21 - 4 gives 17 rows; row 21 itself is the bottom border.
constexpr int list_top = 4, list_rows = box_bottom - list_top;  // rows 4-20
constexpr int list_col = box_left + 3;
constexpr int list_colour = 1, select_colour = 7, help_colour = 5, blank_colour = 11;
// Room for a full 8.3 name: 8 + 1 + 3 characters.
constexpr std::size_t max_typed_name = 12;

std::string form_ext() { return shell::block_string(off::form_ext, 4); }

// Callers append a file name or pattern straight to the result, so they rely on it ending in a
// separator.
std::string data_dir() { return shell::build_path(off::data_drive, off::data_dir, ""); }

std::string program_path(std::size_t drive, std::size_t dir, std::size_t prog, std::size_t prog_size) {
    return shell::build_path(drive, dir, shell::block_string(prog, prog_size));
}

void blank_row(int row) {
    console::put_text(row, 0, std::string(80, ' '), blank_colour);
}

// Row 23 may still show the name prompt, so it is wiped before the message comes up.
void message(const std::string& text) {
    blank_row(23);
    console::show_message_wait(text);
}

// The selector's command slots are set only through here: a command that
// does not fit is named to the user and nothing is left for tshell.
bool leave_command(const std::string& next, const std::string& ret) {
    if (!shell::set_next_command(next)) {
        message("Command too long: " + next);
        return false;
    }
    if (!ret.empty() && !shell::set_return_command(ret)) {
        // The next command is already in its slot here. Without emptying it, a later Esc would
        // still make tshell run the program.
        shell::set_next_command("");
        message("Command too long: " + ret);
        return false;
    }
    return true;
}

// The fixed widths keep the columns aligned: 37 characters for a name of up to 12 and a size of up
// to 10 digits. If the time can't be converted, the date stays empty and is padded with blanks.
std::string entry_line(const report_entry& e) {
    char date[32] = "";
    const std::time_t t = static_cast<std::time_t>(e.mtime);
    std::tm tm{};
    if (localtime_r(&t, &tm))
        std::snprintf(date, sizeof date, "%02d/%02d/%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    char line[96];
    std::snprintf(line, sizeof line, " %-12s %10llu  %-10s ", e.name.c_str(), static_cast<unsigned long long>(e.size),
                  date);
    return line;
}

class selector {
public:
    // Quitting and choosing a command both return 0; tshell tells them apart by what the slots
    // hold. A command that did not fit keeps the loop going, with the list still up.
    int run() {
        reload();
        for (;;) {
            draw();
            const int k = console::get_key();
            switch (k) {
            case console::key::esc:
            case console::key::f3: return 0;
            case console::key::up: move(-1); break;
            case console::key::down: move(1); break;
            case console::key::pgup: move(-list_rows); break;
            case console::key::pgdn: move(list_rows); break;
            // Moving by the whole count overshoots on purpose; move() clamps it to the first or
            // last report.
            case console::key::home: move(-static_cast<int>(reports_.size())); break;
            case console::key::end: move(static_cast<int>(reports_.size())); break;
            case console::key::enter:
                if (!reports_.empty() && leave_command(open_command(current()), "")) return 0;
                break;
            case console::key::ins:
            case 'N':
            case 'n':
                if (create()) return 0;
                break;
            case console::key::del: remove(); break;
            case 'P':
            case 'p':
                // Printing also leaves the selector as return command, so the user comes back to
                // the list afterwards. Opening passes an empty one and sets no return.
                if (!reports_.empty() && leave_command(print_command(current()), std::string(selector_command)))
                    return 0;
                break;
            default: console::beep(); break;
            }
        }
    }

private:
    std::vector<report_entry> reports_;
    int selected_ = 0, top_ = 0;

    // Valid only while the list has entries; callers test for an empty list first.
    const std::string& current() const { return reports_[selected_].name; }

    void reload() {
        reports_ = list_reports();
        // Deleting the last of five reports leaves index 4 past the end, so it is pulled back to
        // 3. An empty list gives 0.
        selected_ = std::clamp(selected_, 0, std::max(0, static_cast<int>(reports_.size()) - 1));
        move(0);
    }

    // Keeps the selection within the visible window, top_ to top_ + 16. With 20 reports and the
    // first selected, PgDn selects index 17 and top_ becomes 17 - 17 + 1 = 1. Called with 0, it
    // only restores these bounds after a reload.
    void move(int by) {
        const int n = static_cast<int>(reports_.size());
        selected_ = n == 0 ? 0 : std::clamp(selected_ + by, 0, n - 1);
        if (selected_ < top_) top_ = selected_;
        if (selected_ >= top_ + list_rows) top_ = selected_ - list_rows + 1;
    }

    void draw() {
        console::clear_screen(list_colour);
        console::draw_box(box_left, box_top, box_right, box_bottom, "Select a Report", list_colour);
        console::draw_separator(box_top + 2, box_left, 1, box_right - box_left);
        if (reports_.empty()) {
            console::put_text(list_top + 1, list_col, "No reports in " + data_dir(), list_colour);
            console::put_text(list_top + 3, list_col, "Press Ins or N to start a new report.", list_colour);
        }
        for (int row = 0; row < list_rows && top_ + row < static_cast<int>(reports_.size()); ++row) {
            const int i = top_ + row;
            console::put_text(list_top + row, list_col, entry_line(reports_[i]),
                              i == selected_ ? select_colour : list_colour);
        }
        blank_row(23);
        blank_row(24);
        console::put_text(24, 0,
                          reports_.empty() ? " Ins/N=New  Esc/F3=Quit"
                                           : " Enter=Open  Ins/N=New  Del=Delete  P=Print  Esc/F3=Quit",
                          help_colour);
        console::cursor_hide();
    }

    // A one-line field on row 23; false on Esc.
    bool ask_name(std::string& typed) {
        // The row is redrawn in full on each pass, so a character removed by Backspace disappears
        // from the screen too. Backspace on an empty field does nothing, while a 13th character
        // beeps.
        const std::string prompt = "New report name: ";
        typed.clear();
        console::cursor_normal();
        for (;;) {
            blank_row(23);
            console::put_text(23, 0, prompt + typed, help_colour);
            console::set_cursor(23, static_cast<int>(prompt.size() + typed.size()));
            const int k = console::get_key();
            if (k == console::key::esc) return false;
            if (k == console::key::enter) return true;
            if (k == console::key::backspace) {
                if (!typed.empty()) typed.pop_back();
            } else if (k > 0 && k < 256 && console::is_printable(static_cast<char>(k)) &&
                       typed.size() < max_typed_name) {
                typed.push_back(static_cast<char>(k));
            } else {
                console::beep();
            }
        }
    }

    bool create() {
        std::string typed, name;
        // Esc and an empty Enter both go back to the list without a message.
        if (!ask_name(typed) || typed.empty()) return false;
        if (!report_name_from_input(typed, name)) {
            message("Invalid report name: " + typed);
            return false;
        }
        int attrib = 0;
        // The attribute itself is not used; a successful query is the test that the file exists.
        if (host::dos_get_attrib(data_dir() + name, attrib) == host::doserr::ok) {
            // "create" starts a report afresh: never over one that exists.
            message(name + " already exists");
            return false;
        }
        return leave_command(create_command(name), "");
    }

    void remove() {
        if (reports_.empty()) return;
        const std::string name = current();
        blank_row(23);
        console::put_text(23, 0, "Delete " + name + " and its addenda <Y/N>? ", help_colour);
        const int answer = console::ask_key("YN\x1B", true);
        blank_row(23);
        if (answer != 'Y') return;
        // The report goes first, so a failure here leaves its addenda in place. The result of the
        // second delete is not checked, as a report may have no addenda file.
        if (host::dos_delete(data_dir() + name) != host::doserr::ok) {
            message("Cannot delete " + name);
            return;
        }
        host::dos_delete(shell::build_path(off::addenda_drive, off::addenda_dir, addenda_name(name)));
        reload();
    }
};

}  // namespace

std::vector<report_entry> list_reports() {
    std::vector<report_entry> list;
    host::find_handle find;
    // Any result other than ok ends the scan, so a failure on the first call gives an empty list.
    for (int r = find.first(data_dir() + "*." + form_ext(), 0); r == host::doserr::ok; r = find.next())
        list.push_back({find.found().name, find.found().size, find.found().mtime});
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

// " elm12 " becomes "ELM12.ERC". Any dot in the input suppresses the added extension, so "a.txt"
// stays "A.TXT". name is overwritten even when the result is false.
bool report_name_from_input(std::string_view typed, std::string& name) {
    name = std::string(console::skip_blanks(typed));
    console::trim_right(name);
    console::to_upper(name);
    if (name.find('.') == std::string::npos) name += "." + form_ext();
    return host::valid_83_name(name);
}

// "ELM12.ERC" gives "ELM12.ERA"; a name with no extension, or with nothing after the dot, comes
// back unchanged.
std::string addenda_name(std::string_view report_name) {
    std::string name(report_name);
    const auto dot = name.find('.');
    if (dot == std::string::npos || dot + 1 == name.size()) return name;
    name.back() = 'A';
    return name;
}

// Only the program gets a path; the report is passed as a bare name.
std::string open_command(std::string_view report_name) {
    return program_path(off::prog_drive, off::prog_dir, off::entry_prog, shell::entry_prog_size) + " " +
           std::string(report_name);
}

std::string create_command(std::string_view report_name) { return open_command(report_name) + " create"; }

std::string print_command(std::string_view report_name) {
    return program_path(off::print_drive, off::print_dir, off::print_prog, shell::print_prog_size) + " " +
           std::string(report_name);
}

int run_pickfile() { return selector().run(); }

}  // namespace tshell
