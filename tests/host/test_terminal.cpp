// The terminal side of the cell buffer: what curses sends, read back through an in-memory terminal; the teletype writer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <vterm.h>

#include "host/display.h"
#include "host/terminal.h"

namespace {

// The cell buffer is shared by the tests of the whole program, so both fixtures clear it first;
// otherwise text left by an earlier test would show up. Attribute 0x07 is light grey on black.
void blank_screen(std::uint8_t attr = 0x07) {
    for (int r = 0; r < host::screen_rows; ++r)
        for (int c = 0; c < host::screen_cols; ++c) {
            host::cell(r, c)[0] = ' ';
            host::cell(r, c)[1] = attr;
        }
}

void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    host::cell(row, col)[0] = ch;
    host::cell(row, col)[1] = attr;
}

// curses writes into a file instead of a terminal; a VTerm of the PC's
// size plays the terminal that would have received the bytes.
class terminal_output : public ::testing::Test {
protected:
    void SetUp() override { open_display(25, 80); }

    // The size goes through the environment because curses cannot ask a plain file for its
    // dimensions, so the variables must be set before display::open. The VTerm stays 25 by 80
    // whatever size is passed.
    void open_display(int lines, int cols) {
        setenv("LINES", std::to_string(lines).c_str(), 1);
        setenv("COLUMNS", std::to_string(cols).c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        out = std::tmpfile();
        in = std::fopen("/dev/null", "r");
        ASSERT_TRUE(out && in);
        blank_screen();
        host::set_hw_cursor(0, 0);
        host::set_hw_cursor_shape(6, 7);
        ASSERT_TRUE(host::display::open(out, in, "xterm-256color"));
        vt = vterm_new(25, 80);
        // Glyphs such as U+2500 arrive as several bytes, so UTF-8 decoding has to be on before the
        // first input.
        vterm_set_utf8(vt, 1);
        vs = vterm_obtain_screen(vt);
        vterm_screen_reset(vs, 1);
    }

    void TearDown() override {
        // Closing the display may still write to the output file, so it comes before fclose.
        host::display::close();
        vterm_free(vt);
        std::fclose(out);
        std::fclose(in);
        unsetenv("LINES");
        unsetenv("COLUMNS");
    }

    // The bytes curses wrote since the last call, fed to the VTerm.
    std::string paint() {
        host::display::paint();
        std::fflush(out);
        // The flush above must come first, or bytes still in the stdio buffer would be missing
        // from the file's length.
        const off_t end = lseek(fileno(out), 0, SEEK_END);
        std::string bytes(static_cast<std::size_t>(end - consumed), '\0');
        if (!bytes.empty()) {
            // pread leaves the file offset at the end, where the next output of curses has to go.
            EXPECT_EQ(pread(fileno(out), bytes.data(), bytes.size(), consumed), static_cast<ssize_t>(bytes.size()));
        }
        consumed = end;
        vterm_input_write(vt, bytes.data(), bytes.size());
        return bytes;
    }

    VTermScreenCell shown(int row, int col) {
        VTermScreenCell c{};
        vterm_screen_get_cell(vs, VTermPos{row, col}, &c);
        return c;
    }

    // A colour that is not held as a palette index gives -1, which no expected index equals.
    static int index_of(const VTermColor& c) { return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -1; }

    std::FILE* out = nullptr;
    std::FILE* in = nullptr;
    VTerm* vt = nullptr;
    VTermScreen* vs = nullptr;
    // File offset up to which the output has been fed to the VTerm; it must return to 0 whenever a
    // new output file is opened.
    off_t consumed = 0;
};

TEST_F(terminal_output, GlyphsAndColoursReachTheTerminal) {
    struct cell_case {
        int row, col;
        std::uint8_t ch, attr;
        std::uint32_t glyph;
        int fg, bg;  // terminal colour indexes
        bool blink;
    };
    // The attribute holds the foreground in bits 0-3, the background in bits 4-6 and blink in bit
    // 7. The PC has blue in bit 0 and red in bit 2, the terminal the reverse: 0x1E is foreground
    // 14 (1110), shown as 11 (1011), on background 1, shown as 4.
    const cell_case cases[] = {
        {0, 0, 'A', 0x07, 'A', 7, 0, false},
        {0, 1, 0xC4, 0x1E, 0x2500, 11, 4, false},   // yellow on blue
        {1, 0, 0xDA, 0x4F, 0x250C, 15, 1, false},   // white on red
        {2, 5, 0x01, 0x30, 0x263A, 0, 6, false},    // black on cyan
        {3, 7, 0x7F, 0x25, 0x2302, 5, 2, false},    // magenta on green
        {4, 9, 0xB1, 0x06, 0x2592, 3, 0, false},    // brown
        {5, 0, 0x82, 0x71, 0x00E9, 4, 7, false},    // blue on light grey
        {6, 3, 'B', 0x8C, 'B', 9, 0, true},         // bright red, blinking
        {24, 79, 0xFE, 0x0A, 0x25A0, 10, 0, false}, // the last cell
    };
    for (const auto& c : cases) put(c.row, c.col, c.ch, c.attr);
    paint();
    for (const auto& c : cases) {
        const VTermScreenCell v = shown(c.row, c.col);
        EXPECT_EQ(v.chars[0], c.glyph) << c.row << "," << c.col;
        EXPECT_EQ(index_of(v.fg), c.fg) << c.row << "," << c.col;
        EXPECT_EQ(index_of(v.bg), c.bg) << c.row << "," << c.col;
        EXPECT_EQ(v.attrs.blink != 0, c.blink) << c.row << "," << c.col;
    }
    // The rest of the program keeps the C locale.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    char number[16];
    std::snprintf(number, sizeof number, "%.2f", 1.5);
    EXPECT_STREQ(number, "1.50");
}

TEST_F(terminal_output, OnlyChangedCellsAreSent) {
    for (int r = 1; r < 24; ++r)
        for (int c = 0; c < 80; ++c) put(r, c, static_cast<std::uint8_t>('A' + (r + c) % 26), r % 2 ? 0x1F : 0x30);
    host::set_hw_cursor(10, 20);
    paint();
    // The first paint sent the full screen; the second must find no difference.
    EXPECT_EQ(paint(), "");  // nothing changed, nothing sent
    put(10, 20, 'x', 0x70);
    host::set_hw_cursor(10, 21);
    const std::string bytes = paint();
    // Forty bytes leave room for a cursor move, a colour change and one character, but not for
    // repainting even one row of 80.
    EXPECT_LT(bytes.size(), 40u) << bytes;
    EXPECT_EQ(shown(10, 20).chars[0], static_cast<std::uint32_t>('x'));
    // The left neighbour keeps its letter: 10 + 19 = 29, and 29 % 26 = 3 gives 'D'.
    EXPECT_EQ(shown(10, 19).chars[0], static_cast<std::uint32_t>('A' + 29 % 26));
    VTermPos cursor;
    vterm_state_get_cursorpos(vterm_obtain_state(vt), &cursor);
    EXPECT_EQ(cursor.row, 10);
    EXPECT_EQ(cursor.col, 21);
}

TEST_F(terminal_output, CursorShapeIsShown) {
    // Sends the initial screen first, so the later paints hold little beyond the change of shape.
    paint();
    // A start line beyond the end line (15 > 0) hides the cursor.
    host::set_hw_cursor_shape(15, 0);
    EXPECT_NE(paint().find("\x1b[?25l"), std::string::npos);
    host::set_hw_cursor_shape(6, 7);
    EXPECT_NE(paint().find("\x1b[?25h"), std::string::npos);
}

TEST_F(terminal_output, ASmallTerminalAsksToBeEnlarged) {
    host::display::close();
    std::fclose(out);
    std::fclose(in);
    vterm_free(vt);
    // The new temporary file starts empty, so the old offset would point past its end.
    consumed = 0;
    open_display(24, 80);
    put(0, 0, 'Q', 0x07);
    const std::string bytes = paint();
    EXPECT_NE(bytes.find("Please enlarge the terminal to at least 80x25"), std::string::npos);
    // The notice has no capital Q, so finding one would mean the cell buffer was drawn as well.
    EXPECT_EQ(bytes.find('Q'), std::string::npos);
    EXPECT_TRUE(host::display::too_small());
}

// These tests work on the cell buffer and the cursor alone; no curses display is opened.
class teletype : public ::testing::Test {
protected:
    void SetUp() override {
        blank_screen();
        host::set_hw_cursor(0, 0);
    }
    static std::string row_text(int row, int n = 80) {
        std::string s;
        for (int c = 0; c < n; ++c) s += static_cast<char>(host::cell(row, c)[0]);
        return s;
    }
};

TEST_F(teletype, ControlCharactersMoveTheCursor) {
    const unsigned beeps = host::beep_count();
    // "ab" fills columns 0-1, the tab moves to 8 for 'c', CR returns to 0, 'X' replaces 'a', and
    // the backspace lets 'Y' replace 'X'. The newline also returns to column 0, and the bell
    // leaves the cursor alone.
    host::tty_write(std::string("ab\tc\rX\bY\n12\a"));
    EXPECT_EQ(row_text(0, 10), "Yb      c ");
    EXPECT_EQ(row_text(1, 3), "12 ");
    int row, col;
    host::get_hw_cursor(row, col);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(host::beep_count(), beeps + 1);
    EXPECT_EQ(host::cell(0, 0)[1], 0x07);
}

TEST_F(teletype, LongLinesWrapAndTheBottomScrolls) {
    // Row 0 gets its own colour, so a new bottom row made from the old top row without clearing
    // would show 0x1E below.
    for (int c = 0; c < 80; ++c) host::cell(0, c)[1] = 0x1E;
    host::cell(0, 0)[0] = 'T';
    host::set_hw_cursor(24, 78);
    host::tty_write(std::string("abc"));
    // "ab" ends row 24, "c" starts a new bottom row after the scroll.
    EXPECT_EQ(host::cell(0, 0)[0], ' ');
    EXPECT_EQ(row_text(23, 80).substr(78), "ab");
    EXPECT_EQ(row_text(24, 2), "c ");
    EXPECT_EQ(host::cell(24, 5)[1], 0x07);
    // A newline on the bottom row scrolls again: "c" moves up to row 23 and the cursor stays on
    // row 24.
    host::tty_write(std::string("\n"));
    EXPECT_EQ(row_text(23, 2), "c ");
    int row, col;
    host::get_hw_cursor(row, col);
    EXPECT_EQ(row, 24);
    EXPECT_EQ(col, 0);
}

TEST_F(teletype, TabAtTheEndOfARowStopsAtTheNextRow) {
    // From column 77 the next tab stop is 80, one past the row, so 'Z' lands at column 0 of row 4.
    host::set_hw_cursor(3, 77);
    host::tty_write(std::string("\tZ"));
    EXPECT_EQ(row_text(3, 80).substr(77), "   ");
    EXPECT_EQ(host::cell(4, 0)[0], 'Z');
}

}  // namespace
