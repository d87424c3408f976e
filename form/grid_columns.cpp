// form/grid_columns: the column table of the listings and market data grids of both sections.
#include "form/grid_columns.h"

#include "form/pages.h"

namespace form {

namespace {

// The subject column ends at screen column 18 (listings) or 14 (market
// data); each comparable column starts one column after its line.
constexpr std::array<int, 3> listing_lines = {19, 39, 59};
constexpr std::array<int, 3> market_lines = {16, 37, 58};
// The market data grids end on row 18; their totals follow on rows 20-21.
constexpr int market_rule = 19;

const std::array<grid_columns, 6> grid_table = {{
    {al1_fields, {0, 18, 37, 56, 75}, listing_lines, -1},
    {bb1_fields, {0, 18, 37, 56, 75}, listing_lines, -1},
    {at1_fields, {0, 12, 38, 64, 90}, market_lines, market_rule},
    {at2_fields, {0, 17, 49, 81, 113}, market_lines, market_rule},
    {bg1_fields, {0, 12, 38, 64, 90}, market_lines, market_rule},
    {bg2_fields, {0, 17, 49, 81, 113}, market_lines, market_rule},
}};

}  // namespace

const grid_columns* grid_columns_of(std::span<const field_record> fields) {
    for (const grid_columns& g : grid_table)
        if (g.fields == fields.data()) return &g;
    return nullptr;
}

}  // namespace form
