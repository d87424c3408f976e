/*
 * Reads cells through host::cell, taking byte 0 as the character and byte 1 as the attribute.
 */
#include "support/screen_cells.h"

namespace test_support {

std::string row_text(int row, int col, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(host::cell(row, col + i)[0]));
    return s;
}

std::uint8_t attr_at(int row, int col) { return host::cell(row, col)[1]; }

}  // namespace test_support
