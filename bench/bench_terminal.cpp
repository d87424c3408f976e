// What showing one typed key costs: bytes sent to the terminal after a full page, and time through the headless key path.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "host/display.h"
#include "host/keys.h"
#include "host/keyscript.h"
#include "host/terminal.h"
#include "support/display_file.h"

namespace {

void fill_page() {
    for (int r = 0; r < host::screen_rows; ++r)
        for (int c = 0; c < host::screen_cols; ++c) {
            host::cell(r, c)[0] = static_cast<std::uint8_t>(r == 0 || r == 24 ? 0xCD : 'a' + (r * 7 + c) % 26);
            host::cell(r, c)[1] = static_cast<std::uint8_t>(c < 30 ? 0x1B : c < 60 ? 0x1E : 0x70);
        }
}

// A page is on screen; the user types into a field at row 10: the cell
// under the cursor changes colour and character, the cursor moves on.
void typed_character_bytes(benchmark::State& state) {
    const test_support::display_file screen;
    if (!screen.is_open()) {
        state.SkipWithError("no curses on a file");
        return;
    }
    fill_page();
    host::set_hw_cursor(10, 30);
    host::display::paint();
    const off_t full_page = screen.bytes();
    int col = 69;
    std::int64_t keys = 0;
    off_t key_bytes = 0;
    for (auto _ : state) {
        if (col == 69) {
            // A new, empty field: its underlines are on screen before typing.
            state.PauseTiming();
            for (int c = 30; c < 70; ++c) {
                host::cell(10, c)[0] = '_';
                host::cell(10, c)[1] = 0x06;
            }
            col = 30;
            host::set_hw_cursor(10, col);
            host::display::paint();
            state.ResumeTiming();
        }
        const off_t before = screen.bytes();
        host::cell(10, col)[0] = static_cast<std::uint8_t>('0' + keys % 10);
        host::cell(10, col)[1] = 0x07;
        host::set_hw_cursor(10, ++col);
        host::display::paint();
        key_bytes += screen.bytes() - before;
        ++keys;
    }
    state.counters["bytes_per_key"] = keys ? static_cast<double>(key_bytes) / static_cast<double>(keys) : 0;
    state.counters["full_page_bytes"] = static_cast<double>(full_page);
}
BENCHMARK(typed_character_bytes);

// One key from the script, written into the buffer the way a field echoes it.
void headless_key_path(benchmark::State& state) {
    char path[] = "/tmp/erc-bench-keys-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temp file");
        return;
    }
    close(fd);
    constexpr int keys_per_script = 10000;
    std::ofstream(path) << '"' << std::string(keys_per_script, 'k') << "\"\n";
    unsetenv("ERC_SCREEN");
    host::keyscript::load(path);
    int left = keys_per_script, col = 0;
    for (auto _ : state) {
        if (left-- == 0) {
            state.PauseTiming();
            host::keyscript::reload();
            left = keys_per_script - 1;
            state.ResumeTiming();
        }
        std::uint16_t code = 0;
        host::keyscript::next_key(code);
        host::refresh_screen();
        host::cell(10, col)[0] = static_cast<std::uint8_t>(code);
        col = (col + 1) % host::screen_cols;
        benchmark::DoNotOptimize(code);
    }
    std::remove(path);
}
BENCHMARK(headless_key_path);

}  // namespace
