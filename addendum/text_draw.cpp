// Drawing the text over its line table: the floating split of each line pair, word wrap and the redraw from the cursor.
#include "addendum/text_buffer.h"

#include "addendum/text_state.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "host/terminal.h"

#include <algorithm>
#include <cstring>

namespace addendum {

namespace detail {
namespace {

struct draw_rules {
    // Lower rows wrap at their end: a character just typed, a full redraw,
    // and every row but the one a partial redraw began on.
    bool strict;
    int lenient_row;  // the row whose text may run on into the margin zone
};

bool breaks_line(char ch) { return ch == ' ' || ch == '-'; }

void put(text_state& s, int id, int row, int col, char ch, int colour) {
    if (row >= host::screen_rows || col >= host::screen_cols) return;
    console::put_char_at(row, col, ch, colour);
    int& end = s.drawn_end[static_cast<std::size_t>(id)];
    end = std::max(end, col + 1);
}

place place_of(const text_cursor& c) {
    return {static_cast<std::int8_t>(c.pair), c.upper, static_cast<std::uint8_t>(std::clamp(c.col, 0, 255))};
}

bool marked(const text_state& s, int index) {
    return s.marks[0].position == index || s.marks[1].position == index;
}

void enter_row(text_state& s, const text_cursor& c) {
    if (!beyond(s, c)) s.first_index[static_cast<std::size_t>(row_id(c))] = c.index;
}

void mark_beyond(text_state& s, int from, int to) {
    for (int k = std::max(from, 0); k <= to && k <= text_buffer_size; ++k)
        s.where[static_cast<std::size_t>(k)] = {static_cast<std::int8_t>(s.pairs), false, 0};
}

// Breaks the lower row the character at index i was just drawn on, and
// goes on at the first row of the next pair with the carried word. from is
// where the look-back for a space or hyphen begins.
bool wrap(text_state& s, text_cursor& p, int i, int from) {
    const int id = row_id(p);
    const int first = s.first_index[static_cast<std::size_t>(id)];
    const int lowest = std::max(first, from - max_lookback);
    int b = -1;
    for (int k = from; k >= lowest; --k)
        if (breaks_line(s.buf[static_cast<std::size_t>(k)])) {
            b = k + 1;
            break;
        }
    // A word that began the whole text moves down whole; any other word
    // longer than the look-back is cut where it stands.
    if (b < 0) b = first == 0 && from - max_lookback <= 0 ? 0 : i;
    b = std::min(b, i + 1);
    const int break_col = p.col - (i - b);
    clear_row_from(s, p.pair, false, break_col);
    s.lines[static_cast<std::size_t>(p.pair)].lower.overrun = 0;
    p = first_row_from(s, p.pair + 1, true, b);
    enter_row(s, p);
    if (beyond(s, p)) mark_beyond(s, b, text_length());
    return !beyond(s, p);
}

// Draws the character at the drawing position and moves past it; false
// when the drawing ran off the last row.
bool draw_one(text_state& s, text_cursor& p, const draw_rules& rules) {
    const int i = p.index;
    const char ch = s.buf[static_cast<std::size_t>(i)];
    const int id = row_id(p);
    line_pair& lp = s.lines[static_cast<std::size_t>(p.pair)];

    int colour = text_colour::text;
    if (!p.upper && p.col >= row_end(s, p.pair, false) + 1) colour = text_colour::margin;
    if (marked(s, i)) colour = text_colour::marked;
    put(s, id, p.row, p.col, ch, colour);
    s.where[static_cast<std::size_t>(i)] = place_of(p);
    s.high_water = std::max(s.high_water, id);
    const int column = p.col + 1;

    if (p.upper) {
        const int d = column - (lp.upper.column + lp.upper.width);
        const bool at_margin = (s.pairs > 1 && column >= s.margin) || column >= host::screen_cols;
        if (d >= 0) lp.upper.borrow = static_cast<std::int16_t>(d);
        if (d < 0 || (!breaks_line(ch) && !at_margin)) {
            p.col = column;
            p.index = i + 1;
            return true;
        }
        // The upper row ends here; a word cut at the margin shows a hyphen
        // that is not part of the text.
        int blank_from = column;
        lp.hyphen = 0;
        if (!breaks_line(ch)) {
            put(s, id, p.row, column, '-', text_colour::empty);
            lp.hyphen = 1;
            blank_from = column + 1;
        }
        int& end = s.drawn_end[static_cast<std::size_t>(id)];
        for (int c = blank_from; c < end && c < host::screen_cols; ++c)
            console::put_char_at(p.row, c, ' ', text_colour::blank);
        end = blank_from;
        p = first_row_from(s, p.pair, false, i + 1);
        enter_row(s, p);
        return !beyond(s, p);
    }

    const int end = row_end(s, p.pair, false);
    const bool lenient = !rules.strict && id == rules.lenient_row;
    if (!lenient) {
        if (column >= end + 1 || column >= host::screen_cols) return wrap(s, p, i, i);
    } else {
        if (p.col >= end && breaks_line(ch)) return wrap(s, p, i, i);
        if (column >= std::min(s.margin, host::screen_cols)) {
            // Carry the whole word: look back from its last character.
            int j = i;
            const int len = text_length();
            while (j + 1 < len && !breaks_line(s.buf[static_cast<std::size_t>(j + 1)])) ++j;
            return wrap(s, p, i, j);
        }
        if (p.col >= end) {
            s.complete = false;
            const int over = column - lp.lower.column - lp.lower.width + lp.upper.borrow;
            lp.lower.overrun = static_cast<std::int16_t>(std::max<int>(lp.lower.overrun, over));
        }
    }
    p.col = column;
    p.index = i + 1;
    return true;
}

// The text ended at p: what stood after it on screen goes.
void clear_after(text_state& s, const text_cursor& p) {
    const int id = row_id(p);
    line_pair& lp = s.lines[static_cast<std::size_t>(p.pair)];
    if (p.upper) {
        lp.upper.borrow = static_cast<std::int16_t>(std::max(0, p.col - lp.upper.column - lp.upper.width));
        lp.hyphen = 0;
    }
    clear_row_from(s, p.pair, p.upper, p.col);
    for (int r = id + 1; r <= s.high_water && r < s.pairs * 2; ++r) {
        const int pair = r / 2;
        const bool upper = r % 2 == 0;
        line_pair& l = s.lines[static_cast<std::size_t>(pair)];
        if (upper) {
            l.upper.borrow = 0;
            l.upper.second = 0;
            l.hyphen = 0;
        } else {
            l.lower.overrun = 0;
        }
        clear_row_from(s, pair, upper, shape(s, pair, upper).start);
    }
    s.high_water = id;
}

}  // namespace

void clear_row_from(text_state& s, int pair, bool upper, int from_col) {
    const row_shape r = shape(s, pair, upper);
    const int id = row_id(pair, upper);
    const int width_end = upper ? r.start + r.width : row_end(s, pair, false);
    int& drawn = s.drawn_end[static_cast<std::size_t>(id)];
    const int limit = std::min(std::max(drawn, r.start + r.width), host::screen_cols);
    for (int c = std::max(from_col, 0); c < limit; ++c) {
        if (c < width_end)
            console::put_char_at(r.row, c, '_', text_colour::empty);
        else
            console::put_char_at(r.row, c, ' ', text_colour::blank);
    }
    drawn = std::max(from_col, r.start);
}

text_cursor cursor_at(const text_state& s, int index) {
    const place pl = s.where[static_cast<std::size_t>(index)];
    if (pl.pair >= s.pairs || pl.pair < 0) return row_start(s, s.pairs, false, index);
    return {index, shape(s, pl.pair, pl.upper).row, pl.col, pl.pair, pl.upper};
}

void draw_typed() {
    auto& s = state();
    const int target = s.cur.index + 1;
    if (beyond(s, s.cur)) {
        s.cur.index = target;
        mark_beyond(s, target - 1, target);
        return;
    }
    const draw_rules rules{true, -1};
    text_cursor p = s.cur;
    while (p.index < target)
        if (!draw_one(s, p, rules)) break;
    if (beyond(s, p)) {
        p.index = target;
    } else {
        s.where[static_cast<std::size_t>(target)] = place_of(p);
    }
    s.cur = p;
}

}  // namespace detail

using detail::state;

void place_cursor() {
    auto& s = state();
    if (!detail::beyond(s, s.cur)) {
        console::set_cursor(s.cur.row, std::min(s.cur.col, host::screen_cols - 1));
        return;
    }
    // Beyond the last row: at the end of the field's last row.
    for (int r = s.pairs * 2 - 1; r >= 0; --r) {
        const detail::row_shape sh = detail::shape(s, r / 2, r % 2 == 0);
        if (sh.width > 0) {
            console::set_cursor(sh.row, std::min(sh.start + sh.width, host::screen_cols - 1));
            return;
        }
    }
}

void redraw_text(bool full) {
    auto& s = state();
    const int saved = s.cur.index;
    const int len = text_length();
    s.complete = true;
    if (detail::beyond(s, s.cur)) {
        detail::mark_beyond(s, saved, len);
        place_cursor();
        return;
    }
    const detail::draw_rules rules{full, detail::row_id(s.cur)};
    text_cursor p = s.cur;
    bool stopped = false;
    while (p.index < len) {
        if (!full && p.index > saved && console::key_waiting()) {
            stopped = true;
            break;
        }
        if (!detail::draw_one(s, p, rules)) break;
    }
    if (stopped) {
        s.complete = false;
    } else if (detail::beyond(s, p)) {
        detail::mark_beyond(s, p.index, len);
    } else {
        s.where[static_cast<std::size_t>(len)] = detail::place_of(p);
        detail::clear_after(s, p);
    }
    // The cursor follows its character when a wrap carried it down.
    s.cur = detail::cursor_at(s, saved);
    place_cursor();
}

void complete_redraw() {
    if (!state().complete) redraw_text(true);
}

void clear_text_field() {
    auto& s = state();
    for (int p = 0; p < s.pairs; ++p) {
        line_pair& lp = s.lines[static_cast<std::size_t>(p)];
        lp.upper.borrow = lp.upper.second = 0;
        lp.lower.overrun = 0;
        lp.hyphen = 0;
        for (bool up : {true, false}) detail::clear_row_from(s, p, up, detail::shape(s, p, up).start);
    }
    s.cur = detail::first_row_from(s, 0, true, 0);
    s.complete = true;
    if (!detail::beyond(s, s.cur)) {
        s.high_water = detail::row_id(s.cur);
        s.first_index[static_cast<std::size_t>(s.high_water)] = 0;
    }
    s.where[0] = detail::place_of(s.cur);
    place_cursor();
}

}  // namespace addendum
