// form/page_end: "Are these OK <Y/N>? Y" and the other confirmations of leaving a page.
#include "form/page_end.h"

#include <cctype>
#include <string>

#include "console/help.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/comps_child.h"
#include "form/entry_services.h"
#include "form/field_entry.h"
#include "form/grid_columns.h"
#include "form/model.h"
#include "form/nav_state.h"
#include "form/navigate.h"
#include "form/questions.h"
#include "shell/block.h"

namespace form {

namespace {

namespace key = console::key;

constexpr int question_colour = 5;
constexpr int blank_colour = 11;
constexpr int page_end_help_screen = 7;
// Ctrl-E and Ctrl-X arrive as the letters' places in the alphabet, 5 and 24.
constexpr int ctrl_e = 0x05, ctrl_x = 0x18;
using key::ctrl_f1, key::ctrl_f6;

struct field_range {
    int first;
    int end;  // one past the last field the answers may reach
};

// The page, or on a grid page the current comparable column.
field_range answer_range() {
    const nav_state& n = nav();
    const auto fields = page_at(n.page).fields;
    if (n.comparable_column >= 1 && n.comparable_column <= 4)
        if (const grid_columns* g = grid_columns_of(fields))
            return {g->bounds[static_cast<std::size_t>(n.comparable_column - 1)],
                    g->bounds[static_cast<std::size_t>(n.comparable_column)]};
    // With no editable field last_editable is -1 and the range is empty, 0 to 0.
    return {0, n.last_editable + 1};
}

page_end_answer back_to(int field) {
    return {false, 0, skip_to_editable(page_at(nav().page).fields, field)};
}

bool jump_letter(int key) {
    const section& s = current_section();
    const nav_state& n = nav();
    if (in_list(key, s.screen_letters) || (n.letter && key == n.letter)) return true;
    return in_list(key, s.linked_screens) && in_list(n.letter, s.linked_screens);
}

// Both prompts are 21 characters long, columns 0 to 20, so 22 blanks clear either one.
void blank_row() { console::put_text(24, 0, std::string(22, ' '), blank_colour); }

page_end_answer stay(int field) { return {false, 0, field}; }

// The import/export questions, when the comparables program runs as our child
// instead of after formfill, carry out the import themselves.
page_end_answer comps_question(int key, int field) {
    // Alt-M takes the ordinary question even when the comparables program is set to run as a
    // child.
    const bool as_child = key != key::alt_m && shell::block() && shell::block_byte(shell::off::comps_as_child);
    if (as_child) {
        if (run_comps_child(key)) show_page();
        return stay(field);
    }
    if (ask_comps_question(key)) return {true, key, field};
    // Declining keeps the user on the page and sets the report to be written when the main loop
    // ends.
    nav().save_on_exit = true;
    return stay(field);
}

page_end_answer ask_ok(int key) {
    const bool shift_f10 = key == key::shift_f10;
    const bool grid = nav().comparable_column != 0;
    for (;;) {
        console::put_text(24, 0, key == key::f3 ? "Are you sure <Y/N>? Y" : "Are these OK <Y/N>? Y", question_colour);
        // Column 20 is the default Y at the end of the prompt, which Enter accepts.
        console::set_cursor(24, 20);
        int answer = console::get_key();
        if (answer == key::enter) answer = 'Y';
        // std::toupper takes only unsigned char values and EOF, so the extended key codes are kept
        // away from it.
        if (answer > 0 && answer < 0x100) answer = std::toupper(answer);
        const field_range r = answer_range();

        if (answer == 'Y') return {true, key, 0};
        // Tested before the other answers, so after Shift-F10 a section letter wins over N or a
        // screen letter. The saved position, which belonged to the old section, is cleared, and F1
        // is returned as the leaving key.
        if (shift_f10 && in_list(answer, section_letters)) {
            select_section(in_list(answer, section_letters) - 1);
            nav().saved_letter = 0;
            nav().saved_page_offset = 0;
            nav().saved_field = 0;
            return {true, key::f1, 0};
        }
        switch (answer) {
            case 'N': case ctrl_x: case key::f9: case key::down: return back_to(r.first);
            case ctrl_e: case key::f5: case key::up: {
                // The last editable field of the range.
                const auto fields = page_at(nav().page).fields;
                // Searches backwards, so Ctrl-E, F5 and Up land on the last field the cursor can
                // enter; an empty range, or one the cursor skips entirely, falls through to
                // back_to.
                for (int i = r.end - 1; i >= r.first; --i)
                    if (!cursor_skips(fields[static_cast<std::size_t>(i)])) return stay(i);
                return back_to(r.first);
            }
            case key::f2: save_report_now(); continue;
            case key::alt_h: console::show_help("FORM.HLP", page_end_help_screen); continue;
            case key::f3: return {true, key::f3, 0};
            case key::f10: case key::shift_f10: return {true, key::esc, 0};
            case key::pgup: case key::pgdn:
                if (services().grid_page_keys) services().grid_page_keys(answer);
                return {true, answer, 0};
            case key::f1: case key::shift_f1: return {true, answer, 0};
            default: break;
        }
        // A digit jumps that many tenths into the range: with first 0 and end 14, 5 gives 5 * 14 /
        // 10 = 7, and back_to then looks for an editable field from there.
        if (answer >= '0' && answer <= '9') return back_to(r.first + ((answer - '0') * (r.end - r.first)) / 10);
        if (answer > 0 && answer < 0x100 && jump_letter(answer)) return {true, answer, 0};
        if (grid && answer >= ctrl_f1 && answer <= ctrl_f6 && services().comparable_command) {
            services().comparable_command(answer);
            // The command is carried out first, and a further key is read to be the leaving key.
            return {true, console::get_key(), 0};
        }
    }
}

}  // namespace

bool asks_page_end(int key) {
    switch (key) {
        case key::f1: case key::shift_f1: case key::f4: case key::pgup: case key::pgdn: case -1: return false;
        default: return true;
    }
}

page_end_answer page_end_question(int key, int field) {
    if (!asks_page_end(key)) return {true, key, field};
    if (key == key::f3 && !nav().save_on_exit) {
        if (ask_exit_without_saving()) return {true, key, field};
        // A refused F3 sets save_on_exit, so the next F3 skips this question and gets the ordinary
        // page-end one.
        nav().save_on_exit = true;
        return stay(field);
    }
    if (key == key::alt_e || key == key::alt_c || key == key::alt_m) return comps_question(key, field);
    if (key == key::alt_z) {
        if (ask_zap(nav().comparable_column != 0 ? zap_where::comparable : zap_where::screen))
            return {true, key, field};
        return stay(field);
    }
    page_end_answer a = ask_ok(key);
    blank_row();
    // ask_ok fills in field 0 when leaving; the caller gets the field the user left from instead.
    if (a.leave) a.field = field;
    return a;
}

}  // namespace form
