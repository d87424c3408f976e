// tests/support/screen_cells: what the cell buffer holds, read back as text and attributes.
#pragma once

#include "host/terminal.h"

#include <cstdint>
#include <string>

namespace test_support {

// N characters of the row from column COL; the whole row by default.
std::string row_text(int row, int col = 0, int n = host::screen_cols);
std::uint8_t attr_at(int row, int col);

}  // namespace test_support
