// addendum/text_buffer: the one shared text buffer, its line table, the cursor and the primitives that lay text over a field's screen rows.
#pragma once

#include "form/model.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace addendum {

constexpr int text_buffer_size = 1000;
constexpr int max_text_length = 998;   // an insert never makes the text longer
constexpr int max_insert_index = 997;  // inserting further on is refused
constexpr int init_text_limit = 999;   // INIT_TEXT takes no longer string
constexpr int line_slots = 12;         // pair 0, pairs 1 to 10 and the end slot
constexpr int max_lookback = 20;       // a longer word is cut at the row end

// Colour numbers of the field display.
namespace text_colour {
constexpr int text = 7, empty = 6, blank = 11, margin = 9, marked = 5;
}

struct upper_row {
    std::uint8_t row = 0, column = 0;
    std::int16_t width = 0;
    std::int16_t borrow = 0;  // columns run past the width, taken from the lower row
    std::int16_t second = 0;  // reset with the borrow; nothing depends on it
};

struct lower_row {
    std::uint8_t row = 0, column = 0;
    std::int16_t width = 0;
    std::int16_t overrun = 0;  // columns run past the end while a word is typed
};

// One printed line of the field, shown on two screen rows whose split floats.
struct line_pair {
    upper_row upper;
    lower_row lower;
    std::uint8_t hyphen = 0;  // the upper row ends with a displayed (never stored) "-"
};

// pair == pair count means the cursor stands beyond the last row: the
// text there is kept but not shown.
struct text_cursor {
    int index = 0;
    int row = 0, col = 0;
    int pair = 0;
    bool upper = false;
};

struct scrap_mark {
    int position = -1;  // buffer index, -1 when unset
    char under = 0;     // the character that was under the mark
    int row = 0, col = 0;
};

// --- The buffer ---------------------------------------------------------------
// NUL-terminated, at most 998 characters after an edit (999 from INIT_TEXT).
char* text_buffer();
int text_length();
const text_cursor& cursor();
int text_max_length();  // the field length given to SCREEN_CONVERT
int margin_column();
int pair_count();
const std::array<line_pair, line_slots>& line_table();
bool display_complete();
std::array<scrap_mark, 2>& scrap_marks();

// Builds the line table of a field, sets the maximum length and the margin
// column and puts the cursor on pair 0. A field that needs more than pairs
// 0 to 10 ends the program: "SCREEN_CONVERT: Text field too large" (exit 2).
void SCREEN_CONVERT(const form::text_layout& field);

// Copies the text in (null: empty), cursor to index 0 on the first row,
// and redraws the whole field. More than 999 characters end the program:
// "INIT_TEXT: String too long" (exit 2).
void INIT_TEXT(const char* text);

// Redraws from the cursor to the end of the text. Not full: stops as soon
// as a key is waiting, leaving display_complete() false.
void redraw_text(bool full);
// The pending work of a redraw that stopped early or left a word in the
// margin zone; every cursor motion calls it first.
void complete_redraw();

// Every row drawn empty, hyphens erased, borrows and overruns zero, cursor
// on the first row of pair 0. The text itself is left alone.
void clear_text_field();

// Hardware cursor to the text cursor.
void place_cursor();

// --- Cursor motion (0 when the cursor cannot move) -------------------------------
int cursor_forward();
int cursor_back();
int cursor_down();  // to the end of the text from the last row
int cursor_up();    // to index 0 from the first row
int word_right();
int word_left();
void cursor_home();
void cursor_end();
// Forward to the index, or as far as the text and the rows go.
void cursor_to(int index);

// --- Buffer edits at an index (false: refused, nothing changed) -----------------
// Refused past index 997; a text of 998 characters loses its last one first.
bool insert_char(int index, char ch);
bool overtype_char(int index, char ch);  // inserts at the end of the text
bool delete_char(int index);
bool delete_before(int index);
// As much of the string as the buffer takes; returns how many went in.
int insert_string(int index, std::string_view s);
void delete_to_space(int index);
void delete_spaces(int index);
// "%2d/%2d/%2s" (month, day, two-digit year); returns its length, 0 when refused.
int insert_date(int index);
// Empties the text (the display is the caller's business).
void empty_text();

}  // namespace addendum
