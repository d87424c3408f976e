// Cursor motion over the text as it stands on screen.
#include "addendum/text_buffer.h"

#include "addendum/text_state.h"

#include <algorithm>

namespace addendum {

using detail::state;

namespace {

// Expects an index from 0 to the buffer size: the place map has one slot more than the buffer, so
// the place after the last character can be asked for too.
bool shown(int index) {
    const auto& s = state();
    const int pair = s.where[static_cast<std::size_t>(index)].pair;
    return pair >= 0 && pair < s.pairs;
}

int row_of(int index) { return detail::cursor_at(state(), index).row; }
int col_of(int index) { return state().where[static_cast<std::size_t>(index)].col; }

// Returns 1 only when the index changed, so a move to where the cursor already stands counts as no
// move.
int move_to(int index) {
    auto& s = state();
    const int from = s.cur.index;
    s.cur = detail::cursor_at(s, index);
    place_cursor();
    return index != from;
}

// The furthest index up to target that stands on screen.
int last_shown(int from, int target) {
    // Stops before the first index that is off screen, even when target lies further on.
    int j = from;
    while (j < target && shown(j + 1)) ++j;
    return j;
}

bool is_space(int index) { return text_buffer()[index] == ' '; }

}  // namespace

int cursor_forward() {
    complete_redraw();
    const int i = cursor().index;
    if (i >= text_length() || !shown(i + 1)) return 0;
    return move_to(i + 1);
}

int cursor_back() {
    complete_redraw();
    const int i = cursor().index;
    if (i <= 0) return 0;
    return move_to(i - 1);
}

int cursor_down() {
    complete_redraw();
    const int len = text_length();
    const int i = cursor().index;
    if (i >= len || !shown(i)) return 0;
    const int row0 = cursor().row, col0 = cursor().col;
    // Runs to the first index of the next row; on the last row it ends at the last shown index,
    // and the cursor goes there.
    int j = i;
    while (j < len && shown(j + 1) && row_of(j) == row0) ++j;
    if (row_of(j) != row0) {
        // Steps right until the old column is reached or the row ends: from column 40, a row
        // ending at column 25 leaves the cursor at 25.
        const int row1 = row_of(j);
        while (j < len && shown(j + 1) && row_of(j + 1) == row1 && col_of(j) < col0) ++j;
    }
    return move_to(j);
}

int cursor_up() {
    complete_redraw();
    const int i = cursor().index;
    if (i <= 0) return 0;
    // A cursor beyond the last row first comes back to the nearest earlier index on screen.
    if (!shown(i)) {
        int j = i;
        while (j > 0 && !shown(j)) --j;
        return move_to(j);
    }
    const int row0 = cursor().row, col0 = cursor().col;
    // Ends on the last index of the row above, or at 0 when there is none.
    int j = i;
    while (j > 0 && row_of(j) == row0) --j;
    if (row_of(j) == row0) return move_to(0);
    const int row1 = row_of(j);
    while (j > 0 && row_of(j - 1) == row1 && col_of(j) > col0) --j;
    return move_to(j);
}

int word_right() {
    const int from = cursor().index;
    const int len = text_length();
    // The word's rest goes first, then the spaces: in "ab cd" 0 leads to 3. A refused step must
    // break the loop, as the index would never change.
    while (cursor().index < len && !is_space(cursor().index))
        if (!cursor_forward()) break;
    while (cursor().index < len && is_space(cursor().index))
        if (!cursor_forward()) break;
    return cursor().index != from;
}

int word_left() {
    const int from = cursor().index;
    // Tests the character before the cursor, so in "ab cd" 4 leads to 3, and 3 leads to 0.
    while (cursor().index > 0 && is_space(cursor().index - 1))
        if (!cursor_back()) break;
    while (cursor().index > 0 && !is_space(cursor().index - 1))
        if (!cursor_back()) break;
    return cursor().index != from;
}

void cursor_home() {
    complete_redraw();
    move_to(0);
}

void cursor_end() { cursor_to(text_length()); }

void cursor_to(int index) {
    complete_redraw();
    const int target = std::min(index, text_length());
    const int from = cursor().index;
    // Goes forward only; a target at or before the cursor leaves it in place.
    if (target <= from || !shown(from)) return;
    move_to(last_shown(from, target));
}

}  // namespace addendum
