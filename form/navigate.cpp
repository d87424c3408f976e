// form/navigate: the page loop of the current section, the page set-up of the grids and the autosave.
#include "form/navigate.h"

#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/question.h"
#include "console/screen.h"
#include "form/addenda_file.h"
#include "form/draw.h"
#include "form/entry_services.h"
#include "form/field_entry.h"
#include "form/grid_columns.h"
#include "form/model.h"
#include "form/nav_state.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "form/screens.h"
#include "shell/block.h"

namespace form {

namespace {

namespace key = console::key;

constexpr int blank_colour = 11;
constexpr int address_colour = 4;
constexpr int line_across = 1;
constexpr int line_down = 0;

bool page_valid(int page) { return page >= 0 && page < page_count(); }

// Pages that paging reaches: the section's screen letters, and its extra
// screens while navigation is kept to them or a grid column is active.
bool page_in_loop(int page, bool restricted) {
    if (!page_valid(page)) return false;
    const section& s = current_section();
    const char letter = page_at(page).letter;
    if (in_list(letter, s.screen_letters)) return true;
    // The comparable column tested here is still that of the page last set up, so a grid column
    // lets paging run on into the extra screens, while on an ordinary page they end an
    // unrestricted run.
    return in_list(letter, s.extra_screens) && (restricted || nav().comparable_column != 0);
}

bool ends_navigation(int result) {
    switch (result) {
        case key::alt_e: case key::alt_c: case key::alt_m: case key::alt_r:
        case key::f1: case key::f3: case key::f4: case key::shift_f1: return true;
        default: return false;
    }
}

// in_list gives a position counted from 1, so 0 alone means the letter is not an extra screen.
bool is_extra(int page) { return in_list(page_at(page).letter, current_section().extra_screens) != 0; }

// The last page that paging reaches before the extra screens.
bool last_paged_page(int page) { return page + 1 >= page_count() || is_extra(page + 1); }

int last_page_before_extras() {
    int page = page_count() - 1;
    while (page > 0 && is_extra(page)) --page;
    return page;
}

void make_current(int page) {
    nav_state& n = nav();
    n.page = page;
    // An out-of-range index is kept in nav().page, which is what ends the page loop, while the
    // letter and the page within the screen stay those of the last valid page.
    if (!page_valid(page)) return;
    n.letter = page_at(page).letter;
    n.page_in_screen = page - find_page(n.letter, 0);
}

bool jump_letter(int result) {
    if (result <= 0 || result > 0xFF) return false;
    const section& s = current_section();
    const char current = nav().letter;
    if (in_list(result, s.screen_letters) || (current && result == current)) return true;
    return in_list(result, s.linked_screens) && in_list(current, s.linked_screens);
}

bool both_linked(char a, char b) {
    const auto linked = current_section().linked_screens;
    return in_list(a, linked) && in_list(b, linked);
}

void zap_page() {
    if (nav().comparable_column != 0) {
        if (services().zap_comparable_column) services().zap_comparable_column();
        return;
    }
    clear_screen_values(screen_of_page(nav().page));
}

// The lines between the columns of a grid, from the page's frame down.
void draw_grid_lines(const grid_columns& g, int top, int bottom) {
    // The rule row, when there is one, is the lower end of the column lines, and both ends count:
    // top 3 to rule row 20 gives a length of 18.
    const int last = g.rule_row >= 0 ? g.rule_row : bottom;
    if (g.rule_row >= 0) console::draw_separator(g.rule_row, 0, line_across, 79);
    for (const int col : g.separators) console::draw_separator(top, col, line_down, last - top + 1);
}

}  // namespace

void ensure_page_loaded() {
    const int screen = screen_of_page(nav().page);
    if (screen < 0) return;
    // The list is given screen numbers from 1, so screen index 0 goes in as 1; the needed entries
    // are added as they stand.
    std::vector<int> list{screen + 1};
    for (const int needed : screen_at(screen).needed) list.push_back(needed);
    load_screen_list(list);
}

void setup_page() {
    nav_state& n = nav();
    // Reset first, because the early returns below must leave a page off the grids with these
    // values and not with the previous page's column.
    n.comparable_column = 0;
    n.start_field = -1;
    const page_entry& p = page_at(n.page);
    const grid_columns* g = grid_columns_of(p.fields);
    if (!g) return;
    n.comparable_column = comparable_column(current_section().letter, p.letter);
    if (n.comparable_column < 1 || n.comparable_column > 4) {
        n.comparable_column = 0;
        return;
    }
    draw_grid_lines(*g, p.window[0], p.window[2]);
    n.start_field = g->bounds[static_cast<std::size_t>(n.comparable_column - 1)];
}

void show_page() {
    const page_entry& p = page_at(nav().page);
    console::clear_screen(blank_colour);
    ensure_page_loaded();
    console::draw_frame(p.window[0], p.window[1], p.window[2], p.window[3]);
    // The grid lines go on after the clear, which would wipe them, and start_field must be set
    // before navigate picks the first field.
    setup_page();
    draw_page(nav().page);
}

void record_position() {
    const nav_state& n = nav();
    report_state& r = report();
    r.saved_section = current_section_index();
    r.saved_letter = n.letter;
    r.saved_page = n.page_in_screen;
}

int write_report_with_retry() {
    // Recorded before the write so that the header carries the current page; giving up on the
    // write still goes on to the addenda file.
    record_position();
    int rc = 0;
    for (;;) {
        rc = write_report(report().report_path);
        if (rc == 0) break;
        if (!console::ask_abort_retry("Error writing " + report().report_path + ":  A=Abort/R=Retry \b", 23)) break;
    }
    save_addenda();
    return rc;
}

void autosave_tick() {
    nav_state& n = nav();
    // With the counter at 0 and autosave_pages 5, a display saves and sets the counter to 4; the
    // next four displays count it down and the fifth saves again. Without a shell block the page
    // count is 0 and nothing is saved here.
    if (n.autosave_counter != 0) {
        --n.autosave_counter;
        return;
    }
    const int pages = shell::block() ? shell::block_byte(shell::off::autosave_pages) : 0;
    if (pages == 0) return;
    n.autosave_counter = pages - 1;
    write_report_with_retry();
}

int navigate(int start_key, bool restricted, bool menu_flag) {
    nav_state& n = nav();
    report_state& r = report();
    const bool crossing = !restricted;
    int first = (start_key > 0 && start_key <= 0xFF) ? find_page(static_cast<char>(start_key), 0) : -1;
    // A start key that finds no screen gives page -1: the loop body is skipped and an unrestricted
    // call returns Shift-F1 with section 0 current.
    int page = first < 0 ? -1 : first + n.saved_page_offset;
    bool resuming = false;
    if (r.resume) {
        resuming = true;
        n.saved_page_offset = 0;
        r.resume = false;
    }
    make_current(page);
    int result = 0;

    while (page_in_loop(n.page, restricted)) {
        if (ends_navigation(result)) break;
        autosave_tick();
        show_page();
        // result still holds the key that left the previous page, so the first display skips this.
        // Section A, letter B, second page is shown as AB-2-1.
        if (result == key::esc || result == key::pgup || result == key::pgdn) {
            console::put_text(0, 0, "        ", address_colour);
            console::print_at(0, 0, address_colour, "%c%c-%d-%c", current_section().letter, n.letter,
                              n.page_in_screen + 1, '1');
            console::push_key(key::f10);
        }
        int start = n.start_field;
        // A grid column's first field takes precedence over the saved field, which counts for the
        // first display only.
        if (start < 0) start = resuming ? n.saved_field : 0;
        resuming = false;
        result = enter_fields(menu_flag, start);

        if (ends_navigation(result)) continue;
        const char left_letter = n.letter;
        if (result == key::alt_z) {
            zap_page();
            continue;
        }
        if (result == key::pgup || result == -1) {
            if (n.page == 0 && crossing && current_section_index() > 0) {
                // The section changes first, since last_page_before_extras reads the page table of
                // the current one.
                select_section(current_section_index() - 1);
                make_current(last_page_before_extras());
            } else {
                make_current(n.page - 1);
            }
        } else if (jump_letter(result)) {
            make_current(find_page(static_cast<char>(result), 0));
        } else if (last_paged_page(n.page) && crossing &&
                   current_section_index() + 1 < static_cast<int>(form_sections.size())) {
            select_section(current_section_index() + 1);
            make_current(0);
        } else {
            make_current(n.page + 1);
        }
        if (restricted && page_valid(n.page) && n.letter != left_letter && !both_linked(n.letter, left_letter)) break;
    }

    // In an unrestricted run only an index off either end of the page table gets past this line,
    // so paging out of the form returns to section 0.
    if (page_valid(n.page) || restricted) return result;
    select_section(0);
    make_current(0);
    return result == key::f3 ? key::f3 : key::shift_f1;
}

}  // namespace form
