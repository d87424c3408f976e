// form/list_menu: the framed list menus: a generic chooser, the addendum sections and the DRAW MENU.
#include "form/list_menu.h"

#include <algorithm>
#include <vector>

#include "console/keyboard.h"
#include "console/screen.h"
#include "console/text.h"
#include "console/window.h"
#include "form/addenda_file.h"
#include "form/addenda_pool.h"
#include "form/addenda_sections.h"
#include "form/address.h"
#include "form/entry_services.h"
#include "form/menu_texts.h"
#include "form/nav_state.h"

namespace form {

namespace {

namespace key = console::key;

// Provides one keyboard-driven list chooser and builds two menus on it. list_menu() keeps the
// current item inside a scrolling view, repaints after each key and returns an index or -1. The
// addendum menu marks sections that hold text, which needs their groups loaded into the shared
// line pool, then reopens the chooser after each visit. The draw menu asks once and passes a valid
// choice to a service callback.
constexpr int ctrl_e = 0x05, ctrl_x = 0x18;
constexpr int item_colour = 4, current_colour = 5, box_colour = 11;

void show_items(std::span<const std::string> items, int first, int current, int visible, int row, int col, int width) {
    for (int i = 0; i < visible; ++i) {
        const int at = first + i;
        // The first character is the hot key and is not shown. Blank padding to the full width
        // clears what a longer item left behind when the list scrolls.
        std::string text = at < static_cast<int>(items.size()) && !items[static_cast<std::size_t>(at)].empty()
                               ? items[static_cast<std::size_t>(at)].substr(1)
                               : std::string();
        text.resize(static_cast<std::size_t>(width), ' ');
        console::put_text(row + i, col, text, at == current ? current_colour : item_colour);
    }
}

// The page of the field an addendum section belongs to becomes current
// when it lies in the current section.
void show_section_page(int section) {
    const auto at = parse_field_address(addendum_sections[static_cast<std::size_t>(section)].name);
    if (at && at->section == current_section_index()) nav().page = at->page;
}

}  // namespace

bool addendum_has_text(int section) {
    load_group(section);
    // The step count bounds the walk along the linked lines, so a chain that loops back on itself
    // still ends after pool_lines steps.
    for (int line = section_first_line(section), steps = 0; line >= 0 && steps < pool_lines;
         line = line_next(line), ++steps)
        if (!(line_flags(line) & line_flag::ruler) && !line_text(line).empty()) return true;
    return false;
}

int list_menu(int left, int top, int right, int bottom, std::string_view title, std::span<const std::string> items,
              int start) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return -1;
    // Items start three rows below the top edge and stop above the bottom edge: top 2 and bottom
    // 23 give 18 rows, 5 to 22. The minimum of 1 keeps the paging and scrolling arithmetic
    // meaningful in a very low box.
    const int visible = std::max(1, bottom - top - 3);
    const int width = std::max(0, right - left - 3);
    int current = std::clamp(start, 0, count - 1);
    // Puts the start item on the top row unless that would leave empty rows at the end: with 43
    // items and 18 visible, start 10 gives first 10, but start 40 gives 25.
    int first = std::max(0, std::min(current, count - visible));
    console::scoped_window window(top, left, bottom + 1, right + 1);
    console::draw_box(left, top, right, bottom, title, box_colour);
    console::cursor_hide();
    for (;;) {
        // Scrolls just far enough to bring the current item back into view; moving from item 17 to
        // 18 with 18 rows changes first from 0 to 1.
        if (current < first) first = current;
        if (current >= first + visible) first = current - visible + 1;
        show_items(items, first, current, visible, top + 3, left + 2, width);
        const int k = console::get_key();
        switch (k) {
            case key::up:
            case ctrl_e:
            case key::f5: current = std::max(0, current - 1); break;
            case key::down:
            case ctrl_x:
            case key::f9: current = std::min(count - 1, current + 1); break;
            case key::home: current = 0; break;
            case key::end: current = count - 1; break;
            case key::pgup: current = std::max(0, current - visible); break;
            case key::pgdn: current = std::min(count - 1, current + visible); break;
            // The cursor was hidden for the list, so each way out of the loop has to restore it
            // before returning.
            case key::enter: console::cursor_from_shell(); return current;
            case key::esc:
            case key::f3: console::cursor_from_shell(); return -1;
            default:
                if (k > 0 && k < 0x100 && console::is_printable(static_cast<char>(k))) {
                    // A hot key chooses at once, without Enter. Only the typed key is converted to
                    // upper case, so items must store theirs that way; if two items share a key,
                    // the first one wins.
                    const char hot = console::to_upper(static_cast<char>(k));
                    for (int i = 0; i < count; ++i) {
                        const std::string& item = items[static_cast<std::size_t>(i)];
                        if (!item.empty() && item[0] == hot) {
                            console::cursor_from_shell();
                            return i;
                        }
                    }
                }
                break;
        }
    }
}

std::string addendum_menu_item(int section, bool has_text) {
    std::string item(addendum_menu_items[static_cast<std::size_t>(section)]);
    // Overwrites the marker position in place, so the stored item needs at least two characters.
    item[1] = has_text ? '*' : ' ';
    return item;
}

void addendum_sections_menu() {
    std::vector<std::string> items(addendum_section_count);
    // Each group's sections together, so the pool changes groups at most twice.
    const int resident = resident_group();
    // Pass 0 takes the sections of the resident group, pass 1 the others. The resident group is
    // read once beforehand, because addendum_has_text() loads groups and would otherwise shift the
    // split while it runs.
    for (int pass = 0; pass < 2; ++pass)
        for (int s = 0; s < addendum_section_count; ++s)
            if ((section_group(s) == resident) == (pass == 0))
                items[static_cast<std::size_t>(s)] = addendum_menu_item(s, addendum_has_text(s));
    int current = 0;
    for (;;) {
        // Passing current back in reopens the list on the section just visited.
        current = list_menu(17, 2, 63, 23, "ADDENDUM WRITER SECTIONS", items, current);
        if (current < 0) return;
        show_section_page(current);
        if (services().open_addendum_section) services().open_addendum_section(current);
        // The visit may have added or removed text, so this one marker is worked out again.
        items[static_cast<std::size_t>(current)] = addendum_menu_item(current, addendum_has_text(current));
    }
}

int draw_menu() {
    const std::vector<std::string> items(draw_menu_items.begin(), draw_menu_items.end());
    const int choice = list_menu(31, 9, 48, 15, "DRAW MENU", items, 0);
    if (choice >= 0 && services().sketch_program) services().sketch_program(choice);
    return choice;
}

}  // namespace form
