/*
 * Alternates between pages and the section menu, passing keys along until one ends the run. The
 * section, position and resume flag live in the shared navigation and report state; in the main
 * loop k carries the screen to open next, while r carries the key just returned.
 */
#include "formfill/run_loop.h"

#include "console/fatal.h"
#include "console/keyboard.h"
#include "form/menus.h"
#include "form/model.h"
#include "form/nav_state.h"
#include "form/navigate.h"
#include "form/report_state.h"
#include "formfill/state.h"

namespace formfill {
namespace {

namespace key = console::key;

bool is_letter_in(int k, std::string_view letters) { return form::in_list(k, letters) != 0; }
bool is_screen_letter(int k) { return is_letter_in(k, form::current_section().screen_letters); }
bool is_extra_screen(int k) { return is_letter_in(k, form::current_section().extra_screens); }

// The keys with which the section menu hands the run back to the main loop.
bool ends_menu(int k) {
    // F4 is listed here but not in is_exit_key, so it leaves the menu and the main loop goes on;
    // Esc from the menu itself only shows the menu again.
    switch (k) {
    case key::alt_p:
    case key::f3:
    case key::f4:
    case key::alt_r:
    case key::alt_c:
    case key::alt_e:
    case key::alt_m:
        return true;
    default:
        return false;
    }
}

// The section menu and the pages it opens, entered with F1 or Shift-F1.
// Returns the key the main loop goes on with; k becomes the screen to
// navigate to next.
int menu_pass(int r, int section, int& k) {
    form::nav_state& nv = form::nav();
    form::report_state& rs = form::report();
    int field = 0;
    int page = 0;
    if (section >= 0) {
        // Kept now because opening a page from the menu resets nv.field below.
        k = nv.letter;
        field = nv.field;
        page = nv.page_in_screen;
    } else {
        k = 0;
        r = key::shift_f1;
    }
    for (;;) {
        r = form::section_menu(r);
        if (rs.menu_first && is_screen_letter(r)) {
            rs.menu_first = false;
            k = r;
            field = 0;
            page = 0;
        }
        if (!is_screen_letter(r) && !is_extra_screen(r) && !ends_menu(r)) continue;
        const bool changed = form::current_section_index() != section;
        // With the section unchanged, a picked letter such as 'B' opens here and the menu follows
        // it; after a section change it goes back through k and main_loop opens it.
        if (!(changed && !is_extra_screen(r)) && (is_screen_letter(r) || is_extra_screen(r))) {
            nv.field = -1;
            nv.saved_page_offset = 0;
            r = form::navigate(r, is_extra_screen(r), true);
            if (!ends_menu(r)) continue;
        }
        if (form::current_section_index() != section) {
            rs.resume = false;
            clear_saved_position();
            k = r;
            return r;
        }
        // k still names the screen held at entry, or the first pick, so the field and page kept
        // with it are put back to match.
        nv.saved_field = field;
        nv.saved_page_offset = page;
        nv.start_field = -1;
        return r;
    }
}

}  // namespace

bool is_exit_key(int k) {
    switch (k) {
    case key::f3:
    case key::alt_c:
    case key::alt_e:
    case key::alt_m:
    case key::alt_r:
    case key::alt_p:
    case key::esc:
        return true;
    default:
        return false;
    }
}

int main_loop(int start_key) {
    form::nav_state& nv = form::nav();
    form::report_state& rs = form::report();
    int k = start_key;
    int r = 0;
    while (!is_exit_key(r) && !is_exit_key(k)) {
        const int section = form::current_section_index();
        console::set_main_loop_mark(true);
        nv.in_main_loop = true;
        r = rs.menu_first ? key::shift_f1 : form::navigate(k, false, false);
        // Cleared before menu_pass, which may set it again for the next navigate.
        nv.saved_page_offset = 0;
        if (r == key::f1 || r == key::shift_f1) r = menu_pass(r, section, k);
        if (r == key::f4) rs.resume = true;
        if (r == key::f3) break;
    }
    return r;
}

}  // namespace formfill
