/*
 * Turns text, frames and boxes into cells of the screen buffer, two bytes each: the character,
 * then its attribute. Colour numbers pass through colour_attr on the way, while scroll_area takes
 * a finished attribute. Single cells go through set_cell, which drops positions off the screen;
 * scroll_area also moves whole row pieces, after clipping its area. put_char and repeat_char draw
 * at a remembered cursor, which has to be placed first.
 */
#include "console/screen.h"

#include "console/colours.h"
#include "host/terminal.h"
#include "shell/block.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace console {
namespace {

constexpr int cells = host::screen_rows * host::screen_cols;

// May differ from the hardware cursor: put_char and set_cursor_memory change only this copy, and
// set_cursor sets both.
cursor_pos remembered;

// Every write goes through here: a position outside the 25x80 buffer is
// dropped, never written past its end.
void set_cell(int pos, std::uint8_t ch, std::uint8_t attr) {
    if (pos < 0 || pos >= cells) return;
    std::uint8_t* p = host::video() + pos * 2;
    p[0] = ch;
    p[1] = attr;
}

// Checks the column as well, so a frame or shadow cell past column 79 is dropped; by linear
// position alone, row 3 column 80 would become row 4 column 0.
void set_cell(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    if (row < 0 || row >= host::screen_rows || col < 0 || col >= host::screen_cols) return;
    set_cell(row * host::screen_cols + col, ch, attr);
}

}  // namespace

void put_text(int row, int col, std::string_view text, int colour) {
    const std::uint8_t attr = colour_attr(colour);
    int pos = row * host::screen_cols + col;
    for (const char c : text) {
        // Only the far end stops the loop. A negative start runs on, because later characters may
        // still land: from row 0, column -2, the third one reaches column 0.
        if (pos >= cells) break;
        if (c == '\r' || c == '\n') {
            host::tty_write(&c, 1);
        } else {
            set_cell(pos, static_cast<std::uint8_t>(c), attr);
        }
        ++pos;
    }
}

void put_text(int row, int col, const char* text, int colour) {
    if (text) put_text(row, col, std::string_view(text), colour);
}

void put_text_centred(int row, std::string_view text, int colour) {
    // Five characters start at column 37. A text longer than the row gets a negative column: 82
    // characters start at -1, the last cell of the row above.
    put_text(row, (host::screen_cols - static_cast<int>(text.size())) / 2, text, colour);
}

void put_char_at(int row, int col, char ch, int colour) {
    put_text(row, col, std::string_view(&ch, 1), colour);
}

void put_text_n(int row, int col, const char* text, int colour, int n) {
    if (!text || n <= 0) return;
    put_text(row, col, std::string_view(text, strnlen(text, static_cast<std::size_t>(n))), colour);
}

void print_at(int row, int col, int colour, const char* format, ...) {
    // A whole screen of text; anything longer would be clipped anyway.
    std::array<char, cells + 1> work;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(work.data(), work.size(), format, args);
    va_end(args);
    if (n <= 0) return;
    // vsnprintf returns the length the uncut text would have had, so it is held to what fits in
    // work.
    put_text(row, col, std::string_view(work.data(), std::min<std::size_t>(n, work.size() - 1)), colour);
}

void put_char(char ch, int colour) {
    // The remembered column is never wrapped; the linear position does it: row 5, column 80 is
    // cell 480, the start of row 6.
    set_cell(remembered.row * host::screen_cols + remembered.col, static_cast<std::uint8_t>(ch),
             colour_attr(colour));
    ++remembered.col;
}

void repeat_char(int count, char ch, int colour) {
    const std::uint8_t attr = colour_attr(colour);
    const int start = remembered.row * host::screen_cols + remembered.col;
    for (int i = 0; i < count; ++i) set_cell(start + i, static_cast<std::uint8_t>(ch), attr);
}

void draw_underline(int count) {
    if (count > 0) repeat_char(count, '_', 6);
}

void put_minus() { put_char('-', 6); }
void put_plus() { put_char('+', 6); }

void set_cursor(int row, int col) {
    host::set_hw_cursor(row, col);
    set_cursor_memory(row, col);
}

void set_cursor_memory(int row, int col) { remembered = {row, col}; }

cursor_pos get_cursor_memory() { return remembered; }

void read_cursor() { host::get_hw_cursor(remembered.row, remembered.col); }

void cursor_shape(int top, int bottom) { host::set_hw_cursor_shape(top, bottom); }
void cursor_normal() { cursor_shape(6, 7); }
void cursor_hide() { cursor_shape(15, 0); }

void cursor_from_shell() {
    // No shell block: the ordinary underline cursor.
    if (!shell::block()) {
        cursor_normal();
        return;
    }
    const int top = shell::block_byte(shell::off::cursor_top);
    const int bottom = shell::block_byte(shell::off::cursor_bottom);
    if (bottom < top)
        cursor_shape(0, 7);
    else
        cursor_shape(top, bottom);
}

void scroll_area(const area& a, int lines, std::uint8_t attribute) {
    const int left = std::max(a.left, 0), right = std::min(a.right, host::screen_cols - 1);
    const int top = std::max(a.top, 0), bottom = std::min(a.bottom, host::screen_rows - 1);
    if (left > right || top > bottom) return;
    const int height = bottom - top + 1;
    const int n = lines < 0 ? -lines : lines;
    const int width_bytes = (right - left + 1) * 2;
    auto row_ptr = [left](int row) { return host::cell(row, left); };
    const int kept = (n == 0 || n >= height) ? 0 : height - n;
    if (lines > 0) {
        // Scrolling up copies the top row first and scrolling down the bottom row first, so a
        // source row is read before another copy overwrites it.
        for (int r = 0; r < kept; ++r) std::memmove(row_ptr(top + r), row_ptr(top + r + n), width_bytes);
    } else if (lines < 0) {
        for (int r = kept - 1; r >= 0; --r) std::memmove(row_ptr(bottom - (kept - 1 - r)), row_ptr(top + r), width_bytes);
    }
    // Blank the rows the scroll uncovered (or the whole area).
    const int blank_first = lines < 0 ? top : top + kept;
    const int blank_last = lines < 0 ? bottom - kept : bottom;
    for (int r = blank_first; r <= blank_last; ++r)
        for (int c = left; c <= right; ++c) set_cell(r, c, ' ', attribute);
}

void clear_screen(int colour) {
    const std::uint8_t attr = colour_attr(colour);
    host::set_border((attr >> 4) & 0x0F);
    scroll_area({0, 0, host::screen_cols - 1, host::screen_rows - 1}, 0, attr);
    set_cursor(0, 0);
}

void draw_frame(int top, int left, int bottom, int right) {
    if (top == 0 && left == 0 && bottom == 0 && right == 0) return;
    const std::uint8_t attr = colour_attr(3);
    for (int c = left + 1; c < right; ++c) {
        set_cell(top, c, 196, attr);
        set_cell(bottom, c, 196, attr);
    }
    for (int r = top + 1; r < bottom; ++r) {
        set_cell(r, left, 179, attr);
        set_cell(r, right, 179, attr);
    }
    set_cell(top, left, 218, attr);
    set_cell(top, right, 191, attr);
    set_cell(bottom, left, 192, attr);
    set_cell(bottom, right, 217, attr);
}

// length counts differently by direction: 10 from column 5 covers columns 5-15, while 10 from row
// 5 covers rows 5-14.
void draw_separator(int row, int col, int direction, int length) {
    const std::uint8_t attr = colour_attr(3);
    if (direction == 1) {
        set_cell(row, col, 195, attr);
        for (int c = col + 1; c <= col + length - 1; ++c) set_cell(row, c, 196, attr);
        set_cell(row, col + length, 180, attr);
    } else {
        set_cell(row, col, 194, attr);
        for (int r = row + 1; r <= row + length - 2; ++r) set_cell(r, col, 179, attr);
        set_cell(row + length - 1, col, 193, attr);
    }
}

void draw_box(int left, int top, int right, int bottom, std::string_view title, int colour) {
    // Blanking comes first, or it would wipe the frame. Note that draw_frame takes top before
    // left, unlike this function.
    scroll_area({left, top, right, bottom}, 0, colour_attr(colour));
    draw_frame(top, left, bottom, right);
    if (bottom < host::screen_rows - 1 && right < host::screen_cols - 1) {
        const std::uint8_t shadow = shadow_attr();
        // For columns 10-30 and rows 5-10 the shadow fills row 11 from column 11 to 30, then
        // column 31 from row 6 to 11, replacing what stood there.
        for (int c = left + 1; c <= right; ++c) set_cell(bottom + 1, c, ' ', shadow);
        for (int r = top + 1; r <= bottom + 1; ++r) set_cell(r, right + 1, ' ', shadow);
    }
    const int length = static_cast<int>(title.size());
    // Between columns 10 and 30 a five-letter title starts at 10 + 16 / 2 = 18 and ends at 22.
    // Nothing clips it to the frame.
    put_text(top + 1, left + (right - length - left + 1) / 2, title, 0);
}

}  // namespace console
