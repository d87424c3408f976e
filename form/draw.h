// form/draw: drawing a page of the form (labels, prompts, empty underlines, values) and one field's value.
#pragma once

#include <span>

#include "form/model.h"

namespace form {

// Draws the current section's page at that index, then runs its page hooks
// and sets the shell cursor shape. nav().comparable_column says whether it
// is a grid page (no prompts, no continuation markers).
void draw_page(int page);

// The same over any label and field list: what draw_page does for a page,
// without the page hooks (they need a page of the form).
void draw_fields(std::span<const label> labels, std::span<field_record> fields, bool grid_page);

// Redraws one field: its empty underline, then its value when it has one.
void draw_field(const field_record& f);

}  // namespace form
