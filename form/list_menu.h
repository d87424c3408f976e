// form/list_menu: the framed list menus: a generic chooser, the addendum sections and the DRAW MENU.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace form {

// Items start with their hot key; the text shown begins at their second
// character. Returns the chosen index, or -1 for Esc and F3.
int list_menu(int left, int top, int right, int bottom, std::string_view title,
              std::span<const std::string> items, int start);

// Alt-A: the 43 addendum sections, "*" beside those with text; repeats
// until Esc or F3.
void addendum_sections_menu();

// The section has text when one of its lines, rulers aside, holds any (its
// group is brought into the pool for that).
bool addendum_has_text(int section);

// The items as shown: hot key, marker ("*" or blank), text.
std::string addendum_menu_item(int section, bool has_text);

// Alt-D: 0 Plan Sketch, 1 Apex II, -1 none.
int draw_menu();

}  // namespace form
