// form/menu_texts: the text records of the top menu, the two section menus and the list menus.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "form/addenda_sections.h"
#include "form/model.h"

namespace form {

extern const std::span<const label> top_menu_texts;
// Index 0 section A, 1 section B.
extern const std::array<std::span<const label>, 2> section_menu_texts;

// The addendum sections menu items in section-table order: hot key, marker
// position, text.
extern const std::array<std::string_view, addendum_section_count> addendum_menu_items;
extern const std::array<std::string_view, 2> draw_menu_items;

}  // namespace form
