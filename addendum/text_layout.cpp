// SCREEN_CONVERT: the line table of a text field, built from its text layout record.
#include "addendum/text_buffer.h"

#include "addendum/text_state.h"
#include "console/fatal.h"

#include <algorithm>

namespace addendum {

namespace detail {

// Turns a field's layout record into the table of row pairs that text is drawn over, and tells
// where a row begins. SCREEN_CONVERT deals the field's length out over the first line and then
// over continuation pairs, and resets cursor and drawing state to match. The two row lookups read
// that table; when no row is left they return the pair count as the pair, which marks a position
// beyond the field.
text_cursor row_start(const text_state& s, int pair, bool upper, int index) {
    if (pair >= s.pairs) return {index, 0, 0, s.pairs, false};
    const row_shape r = shape(s, pair, upper);
    return {index, r.row, r.start, pair, upper};
}

// Rows of width 0 are passed over. upper_first set to false skips the upper row of the starting
// pair only: from pair 2 the order is lower 2, upper 3, lower 3.
text_cursor first_row_from(const text_state& s, int pair, bool upper_first, int index) {
    for (int p = pair; p < s.pairs; ++p, upper_first = true) {
        const line_pair& lp = s.lines[static_cast<std::size_t>(p)];
        if (upper_first && lp.upper.width > 0) return row_start(s, p, true, index);
        if (lp.lower.width > 0) return row_start(s, p, false, index);
    }
    return row_start(s, s.pairs, false, index);
}

}  // namespace detail

namespace {

std::uint8_t byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }
std::int16_t word(int v) { return static_cast<std::int16_t>(std::clamp(v, 0, 0x7FFF)); }

}  // namespace

void SCREEN_CONVERT(const form::text_layout& field) {
    auto& s = detail::state();
    s.lines = {};
    s.max_length = field.max_length;

    const int r = field.first_row;
    const int first = field.first_line_length;
    const int upper = field.upper_row_length;
    int row;
    line_pair& p0 = s.lines[0];
    // With an upper row of 20 and a first line of 50, pair 0 gets 20 columns on row r and 30 on
    // the next. Otherwise the whole first line fits one row and is held by the lower half, the
    // upper having width 0.
    if (upper < first) {
        p0.upper = {byte(r), field.first_column, word(upper)};
        p0.lower = {byte(r + 1), field.continuation_column, word(first - upper)};
        row = r + 2;
    } else {
        p0.upper = {byte(r), field.first_column, 0};
        p0.lower = {byte(r), field.first_column, word(first)};
        row = r + 1;
    }

    int remaining = field.max_length - p0.upper.width - p0.lower.width;
    int n = 1;
    // With 150 left and a continuation width of 40, pair 1 takes 40 and 40, pair 2 takes 40 and
    // 30, and the pair count becomes 3. A width of 0 never lowers remaining, so the table fills up
    // and the program ends.
    while (remaining > 0) {
        // The last slot must stay free to end the table.
        if (n >= line_slots - 1) console::fatal_exit(2, "SCREEN_CONVERT: Text field too large");
        line_pair& p = s.lines[static_cast<std::size_t>(n)];
        const int up = std::min<int>(field.continuation_width, remaining);
        remaining -= up;
        const int low = std::min<int>(field.continuation_width, remaining);
        remaining -= low;
        p.upper = {byte(row), field.continuation_column, word(up)};
        p.lower = {byte(row + 1), field.continuation_column, word(low)};
        row += 2;
        ++n;
    }
    s.pairs = n;

    s.margin = field.continuation_column + field.continuation_width + 5;
    if (s.margin == 0) s.margin = 77;

    // The page drew the field empty: each row is underlined over its width.
    for (int p = 0; p < line_slots; ++p)
        for (bool up : {true, false}) {
            const detail::row_shape sh = detail::shape(s, p, up);
            // clear_row_from blanks up to this column, so it must cover the underline already on
            // screen.
            s.drawn_end[static_cast<std::size_t>(detail::row_id(p, up))] = sh.start + sh.width;
            s.first_index[static_cast<std::size_t>(detail::row_id(p, up))] = 0;
        }
    s.complete = true;
    s.cur = detail::first_row_from(s, 0, true, 0);
    s.high_water = detail::beyond(s, s.cur) ? 0 : detail::row_id(s.cur);
    // Places are known only once text has been drawn; until then just index 0 has one, the
    // cursor's own.
    s.where.fill({});
    s.where[0] = {static_cast<std::int8_t>(s.cur.pair), s.cur.upper, static_cast<std::uint8_t>(s.cur.col)};
}

}  // namespace addendum
