// addendum/text_state: the single-instance state behind the text buffer, shared by its layout, drawing and editing code.
#pragma once

#include "addendum/text_buffer.h"

#include <array>
#include <cstdint>

namespace addendum::detail {

// Rows are numbered 2 * pair (upper) and 2 * pair + 1 (lower).
constexpr int row_slots = line_slots * 2;

// Where a character of the buffer was last drawn; pair == pair count
// means it lies beyond the last row.
struct place {
    std::int8_t pair = 0;
    bool upper = false;
    std::uint8_t col = 0;
};

struct text_state {
    std::array<char, text_buffer_size> buf{};
    text_cursor cur;
    int max_length = 0;
    int margin = 77;
    int pairs = 0;
    std::array<line_pair, line_slots> lines{};
    // How far each row was last written (its cells up to there may hold
    // text), and the buffer index its text starts with.
    std::array<int, row_slots> drawn_end{};
    std::array<int, row_slots> first_index{};
    int high_water = 0;  // furthest row drawn since INIT_TEXT
    bool complete = true;
    // One more than the buffer holds: the place after the last character.
    std::array<place, text_buffer_size + 1> where{};
    std::array<scrap_mark, 2> marks{};
};

text_state& state();

inline int row_id(int pair, bool upper) { return pair * 2 + (upper ? 0 : 1); }
inline int row_id(const text_cursor& c) { return row_id(c.pair, c.upper); }
inline bool beyond(const text_state& s, const text_cursor& c) { return c.pair >= s.pairs; }

// Screen geometry of a row.
struct row_shape {
    int row, start, width;
};
inline row_shape shape(const text_state& s, int pair, bool upper) {
    const line_pair& p = s.lines[static_cast<std::size_t>(pair)];
    return upper ? row_shape{p.upper.row, p.upper.column, p.upper.width}
                 : row_shape{p.lower.row, p.lower.column, p.lower.width};
}

// Column after the last position characters may fill in the row: the
// upper row runs on by its borrow, the lower row gives as much up.
inline int row_end(const text_state& s, int pair, bool upper) {
    const line_pair& p = s.lines[static_cast<std::size_t>(pair)];
    return upper ? p.upper.column + p.upper.width + p.upper.borrow
                 : p.lower.column + p.lower.width - p.upper.borrow;
}

// The cursor set on the first position of a row (or beyond the table).
text_cursor row_start(const text_state& s, int pair, bool upper, int index);
// The first row with room from pair on (upper row first when asked).
text_cursor first_row_from(const text_state& s, int pair, bool upper_first, int index);
text_cursor cursor_at(const text_state& s, int index);  // from the place map

// Draws the character just put at the cursor index at once and steps the
// cursor past it (a wrap redraws the carried word on the next pair).
void draw_typed();

// Drawing of empty positions: "_" in colour 6 within the row's width,
// blanks in colour 11 beyond it, from the column to what was written.
void clear_row_from(text_state& s, int pair, bool upper, int from_col);

}  // namespace addendum::detail
