// form/menus: the top menu and the section menus, from which the user picks a section and a screen.
#include "form/menus.h"

#include "console/help.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/text.h"
#include "form/info_screen.h"
#include "form/list_menu.h"
#include "form/menu_texts.h"
#include "form/model.h"
#include "form/nav_state.h"
#include "form/questions.h"
#include "form/screen_store.h"
#include "shell/segment.h"

namespace form {

namespace {

namespace key = console::key;

// Draws the menus and turns keys into a section choice, an action done on the spot, or a key
// returned to the caller. section_menu() is the main loop: it holds the last key in k, tests it at
// the top of each pass and clears it to 0 once handled. top_menu() runs inside it, and its result
// other than a section choice travels back through the keyboard stack. Both share the current
// section and the save flag in nav().
constexpr int menu_background = 11;
constexpr int version_colour = 3;
constexpr int help_screen = 6;
constexpr const char* help_file = "FORM.HLP";

// Reset on each entry to section_menu() and updated in its loop; it describes the latest run only.
bool section_changed = false;

void draw_menu_screen(std::span<const label> texts, int version_row) {
    for (const label& l : texts) console::put_text(l.row, l.column, l.text, l.colour);
    const std::string& version = shell::release_version();
    // Right-aligns the version against column 79; an 8-character text starts at column 72.
    console::put_text(version_row, 80 - static_cast<int>(version.size()), version, version_colour);
    console::cursor_from_shell();
    console::set_cursor(1, 51);
}

// Esc in either menu: yes leaves without saving (F3), no keeps the save.
int exit_question() {
    if (ask_exit_without_saving()) {
        nav().save_on_exit = false;
        return key::f3;
    }
    nav().save_on_exit = true;
    // Zero tells both callers that no key is pending, so they go on reading.
    return 0;
}

bool is_menu_letter(int k) {
    const section& s = current_section();
    return in_list(k, s.screen_letters) != 0 || in_list(k, s.extra_screens) != 0;
}

// The top menu's choice goes back on the key stack for the section menu.
void top_menu_into_keys() {
    // A choice of 0 means a section was selected and is already current, so there is no key to
    // pass on.
    if (const int choice = top_menu(); choice != 0) console::push_key(choice);
}

}  // namespace

void draw_top_menu() {
    console::clear_screen(menu_background);
    console::draw_frame(3, 0, 8, 79);
    draw_menu_screen(top_menu_texts, 8);
}

void draw_section_menu(int section) {
    console::clear_screen(menu_background);
    console::draw_frame(4, 0, 12, 38);
    console::draw_frame(13, 0, 21, 38);
    console::draw_frame(4, 41, 12, 79);
    console::draw_frame(13, 41, 21, 79);
    draw_menu_screen(section_menu_texts[section == 0 ? 0 : 1], 21);
}

bool menu_section_changed() { return section_changed; }

int top_menu() {
    draw_top_menu();
    for (;;) {
        const int k = console::get_key();
        if (k > 0 && k < 0x100) {
            // in_list() counts from 1 and keeps 0 for no match, hence the s - 1 below: "b" becomes
            // "B", position 2, section index 1.
            if (const int s = in_list(console::to_upper(static_cast<char>(k)), section_letters); s != 0) {
                select_section(s - 1);
                return 0;
            }
        }
        switch (k) {
            case key::f3:
            case key::alt_p:
            case key::alt_d:
            case key::f4: return k;
            case key::esc:
                if (exit_question() == key::f3) return key::f3;
                break;
            case key::f2:
                save_report_now();
                draw_top_menu();
                break;
            default: break;
        }
    }
}

int section_menu(int entry_key) {
    const int entry_section = current_section_index();
    section_changed = entry_key == key::shift_f1 || entry_key == key::shift_f10;
    // Runs before the first redraw, so the section menu appears for the section just chosen.
    if (entry_key == key::shift_f1) top_menu_into_keys();
    const auto redraw = [] {
        draw_section_menu(current_section_index());
        // Page indexes count within the current section, so a page kept from another section could
        // be meaningless.
        nav().page = 0;
    };
    redraw();
    int k = 0;
    for (;;) {
        // Once set, the flag stays set for this run, even if the user pages away and then returns
        // to the entry section.
        section_changed = section_changed || current_section_index() != entry_section;
        if (k == key::f3 || k == key::f4 || k == key::alt_p || k == key::alt_d) return k;
        if (is_menu_letter(k)) return k;
        k = console::get_key();
        if (k > 0 && k < 0x100 && console::is_letter(static_cast<char>(k))) {
            k = console::to_upper(static_cast<char>(k));
            // Goes back to the top, where the upper-case letter is tested against the section's
            // screens; a letter that matches none is dropped and the next key is read.
            continue;
        }
        switch (k) {
            case key::esc: k = exit_question(); break;
            case key::alt_p: nav().save_on_exit = true; break;
            case key::f1:
            case key::shift_f1:
                top_menu_into_keys();
                redraw();
                k = 0;
                break;
            case key::f2:
                save_report_now();
                k = 0;
                break;
            case key::f4:
                // F4 leaves the menu only while the entry section is current; after a move to
                // another section it is ignored.
                if (current_section_index() != entry_section) k = 0;
                break;
            case key::pgup:
            case key::pgdn: {
                // Paging does not wrap: PgUp in section 0 gives -1, which the range check rejects,
                // and nothing is redrawn.
                const int next = current_section_index() + (k == key::pgup ? -1 : 1);
                if (next >= 0 && next < static_cast<int>(form_sections.size())) {
                    select_section(next);
                    redraw();
                }
                k = 0;
                break;
            }
            case key::alt_a:
                addendum_sections_menu();
                k = 0;
                break;
            // k is not cleared, so once the draw menu closes the next pass returns Alt-D to the
            // caller, whatever was chosen.
            case key::alt_d: draw_menu(); break;
            case key::alt_h:
                console::show_help(help_file, help_screen);
                k = 0;
                break;
            case key::alt_t:
                console::put_text(12, 18, "*** UNLOADING SCREENS FOR TECHNICAL DATA ***", 9);
                // Unloading comes before the information screen, so the memory figures shown there
                // are taken afterwards. That screen ends by clearing the display, hence the
                // redraw.
                unload_all();
                info_screen();
                redraw();
                k = 0;
                break;
            default: break;
        }
    }
}

}  // namespace form
