// form/grid_columns: where the columns of the grid pages begin and end, and the lines drawn between them.
#pragma once

#include <array>
#include <span>

#include "form/model.h"

namespace form {

struct grid_columns {
    const field_record* fields;  // the page's field list
    // First field (0-based) of columns 1 to 4, then the field after the last column.
    std::array<int, 5> bounds;
    // Screen columns of the vertical lines between the columns.
    std::array<int, 3> separators;
    // Row of the horizontal line above the totals, -1 for none.
    int rule_row;
};

// The grid columns of a page, nullptr when the page is no grid page.
const grid_columns* grid_columns_of(std::span<const field_record> fields);

}  // namespace form
