// tests/console/headless_console: starts the display once, headless, for the console tests of this program.
#pragma once

#include "host/terminal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace console_test {

// The key script stays empty: every test drives its keys through the
// push-back stack, so a test that reads one key too many ends the program
// (exit 3) instead of hanging.
inline void ensure_headless() {
    static const bool started = [] {
        if (!std::getenv("ERC_KEYS")) {
            // Plain arrays: the removal runs at exit, after static strings are gone.
            static char dir[] = "/tmp/erc_console_XXXXXX";
            static char script[sizeof dir + 5];
            if (!mkdtemp(dir)) std::abort();
            std::snprintf(script, sizeof script, "%s/keys", dir);
            std::ofstream(script) << "# console tests push their keys\n";
            setenv("ERC_KEYS", script, 1);
            std::atexit([] {
                std::remove(script);
                rmdir(dir);
            });
        }
        host::terminal_start();
        return true;
    }();
    (void)started;
}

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
inline std::uint8_t attr_at(int row, int col) { return host::cell(row, col)[1]; }

inline std::string row_text(int row, int col, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(ch_at(row, col + i)));
    return s;
}

// Positions (row*80+col) whose character or attribute differ.
inline std::vector<int> changed_cells(const std::vector<std::uint8_t>& before) {
    std::vector<int> out;
    for (int i = 0; i < host::screen_rows * host::screen_cols; ++i)
        if (std::memcmp(&before[i * 2], host::video() + i * 2, 2) != 0) out.push_back(i);
    return out;
}

}  // namespace console_test
