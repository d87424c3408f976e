// tests/console/headless_console: starts the display once, headless, for the console tests of this program.
#pragma once

#include "host/terminal.h"
#include "support/headless.h"
#include "support/screen_cells.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace console_test {

inline void ensure_headless() { test_support::start_headless("console"); }

// A copy of the whole cell buffer, to tell which cells an operation touched.
inline std::vector<std::uint8_t> screen_copy() {
    return std::vector<std::uint8_t>(host::video(), host::video() + host::screen_bytes);
}

// Fills every cell with a pattern no operation under test writes.
inline void fill_screen(std::uint8_t ch = 0xE0, std::uint8_t attr = 0x05) {
    for (int r = 0; r < host::screen_rows; ++r)
        for (int c = 0; c < host::screen_cols; ++c) {
            host::cell(r, c)[0] = static_cast<std::uint8_t>(ch + (r * host::screen_cols + c) % 7);
            host::cell(r, c)[1] = attr;
        }
}

inline std::uint8_t ch_at(int row, int col) { return host::cell(row, col)[0]; }
using test_support::attr_at;
using test_support::row_text;

// Positions (row*80+col) whose character or attribute differ.
inline std::vector<int> changed_cells(const std::vector<std::uint8_t>& before) {
    std::vector<int> out;
    for (int i = 0; i < host::screen_rows * host::screen_cols; ++i)
        if (std::memcmp(&before[i * 2], host::video() + i * 2, 2) != 0) out.push_back(i);
    return out;
}

}  // namespace console_test
