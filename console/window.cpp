#include "console/window.h"

#include "console/fatal.h"
#include "console/screen.h"
#include "host/terminal.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace console {
namespace {

struct saved_window {
    std::array<std::uint8_t, host::screen_bytes> cells{};
    int cursor_row = 0, cursor_col = 0;
};

std::array<saved_window, max_windows> saved;
int depth = 0;

// The area as it lies on the screen: an area reaching past an edge saves and
// restores only its visible part, so the save buffer can never overflow.
struct clipped {
    int top, left, bottom, right;
    bool empty() const { return top > bottom || left > right; }
    std::size_t row_bytes() const { return static_cast<std::size_t>(right - left + 1) * 2; }
};

clipped clip(int top, int left, int bottom, int right) {
    return {std::max(top, 0), std::max(left, 0), std::min(bottom, host::screen_rows - 1),
            std::min(right, host::screen_cols - 1)};
}

}  // namespace

void open_window(int top, int left, int bottom, int right) {
    // The depth stays at three, so the fatal handler still finds the
    // stack consistent if it shows something before the program ends.
    if (depth >= max_windows) fatal_exit(1, "Window Buffer Exceeded");
    saved_window& w = saved[depth++];
    host::get_hw_cursor(w.cursor_row, w.cursor_col);
    const clipped a = clip(top, left, bottom, right);
    if (a.empty()) return;
    std::uint8_t* out = w.cells.data();
    for (int r = a.top; r <= a.bottom; ++r, out += a.row_bytes())
        std::memcpy(out, host::cell(r, a.left), a.row_bytes());
}

void close_window(int top, int left, int bottom, int right) {
    if (depth == 0) return;
    const saved_window& w = saved[--depth];
    set_cursor(w.cursor_row, w.cursor_col);
    const clipped a = clip(top, left, bottom, right);
    if (a.empty()) return;
    const std::uint8_t* in = w.cells.data();
    for (int r = a.top; r <= a.bottom; ++r, in += a.row_bytes())
        std::memcpy(host::cell(r, a.left), in, a.row_bytes());
}

int window_depth() { return depth; }

scoped_window::scoped_window(int top, int left, int bottom, int right)
    : top_(top), left_(left), bottom_(bottom), right_(right) {
    open_window(top, left, bottom, right);
}

scoped_window::~scoped_window() { close_window(top_, left_, bottom_, right_); }

}  // namespace console
