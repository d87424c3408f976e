// console/screen: text output straight into the cell buffer, the remembered cursor, areas, frames and boxes.
#pragma once

#include <cstdint>
#include <string_view>

namespace console {

// --- Text output -----------------------------------------------------------
// Writes from (row, col) on with the colour's attribute. CR and LF are not
// drawn: they go to standard output (the teletype writer), and the write
// position still moves on one cell. Past column 79 the text continues on the
// next row; only the end of the 25x80 buffer stops it. Null writes nothing.
void put_text(int row, int col, const char* text, int colour);
void put_text(int row, int col, std::string_view text, int colour);
void put_text_centred(int row, std::string_view text, int colour);
void put_char_at(int row, int col, char ch, int colour);
// At most n characters of the text (up to its first NUL).
void put_text_n(int row, int col, const char* text, int colour, int n);
// printf-style into a bounded work buffer; a longer result is cut.
void print_at(int row, int col, int colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

// At the remembered cursor: put_char advances the remembered column,
// repeat_char leaves the cursor where it was.
void put_char(char ch, int colour);
void repeat_char(int count, char ch, int colour);
void draw_underline(int count);  // "_" in colour 6
void put_minus();                // "-" in colour 6
void put_plus();                 // "+" in colour 6

// --- Cursor ----------------------------------------------------------------
struct cursor_pos {
    int row = 0, col = 0;
};
// Moves the hardware cursor and the remembered one.
void set_cursor(int row, int col);
// Only the remembered position.
void set_cursor_memory(int row, int col);
cursor_pos get_cursor_memory();
// Hardware cursor position into the remembered cursor.
void read_cursor();

void cursor_shape(int top, int bottom);
void cursor_normal();      // scan lines 6-7
void cursor_hide();        // 15-0
void cursor_from_shell();  // shell block's cursor lines, 0-7 when they are reversed

// --- Areas -----------------------------------------------------------------
struct area {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// lines > 0 scrolls up, < 0 scrolls down, 0 (or a count of at least the
// area's height) blanks it; new lines are spaces in the attribute.
void scroll_area(const area& a, int lines, std::uint8_t attribute);
// Border to the colour's background, whole screen blanked, cursor to (0,0).
void clear_screen(int colour);
// Single-line frame in colour 3; all four numbers 0 draws nothing.
void draw_frame(int top, int left, int bottom, int right);
// direction 1: horizontal (195, 196..., 180 at col+length);
// else vertical (194, 179..., 193 at row+length-1). Colour 3.
void draw_separator(int row, int col, int direction, int length);
// Blanked area, frame, shadow when bottom < 24 and right < 79, and the
// title centred on row top+1 in colour 0.
void draw_box(int left, int top, int right, int bottom, std::string_view title, int colour);

}  // namespace console
