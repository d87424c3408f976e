// The pop-up calculator, headless: its window, the total as typed, Enter and the other line keys, Esc and the F3 insertion.
#include "calc/calculator.h"

#include "addendum/edit_text.h"
#include "addendum/text_buffer.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "console/window.h"
#include "form/model.h"
#include "host/cp437.h"
#include "host/keyscript.h"
#include "host/keys.h"
#include "host/terminal.h"
#include "support/files.h"
#include "support/headless.h"
#include "support/screen_cells.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace key = console::key;
using test_support::row_text;

constexpr int alt_equals = 0x8300;

// One screen as the key script's snapattr item wrote it, back in CP437.
struct snapshot {
    // One byte a cell after the conversion, so a screen column is also an index into the string.
    std::array<std::string, host::screen_rows> rows;
    std::array<std::string, host::screen_rows> attrs;  // two hex digits a cell
    int beeps = 0;

    // substr throws std::out_of_range when col lies beyond the row's end, so asking a default-made
    // snapshot for column 15 throws instead of giving empty text.
    std::string text(int row, int col, int n) const { return rows[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col), static_cast<std::size_t>(n)); }
    std::uint8_t attr(int row, int col) const {
        // Column 15 is read from the two digits at offset 30.
        return static_cast<std::uint8_t>(std::stoi(attrs[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col) * 2, 2), nullptr, 16));
    }
};

// The lead byte gives the length of the sequence and its low bits start the code point; each
// following byte adds six bits. For E2 94 82 the mask is 0x3F >> 2 = 0x0F, which leaves 2; adding
// 0x14 gives 0x94, and adding 2 gives 0x2502, the vertical line that is B3 in CP437.
std::string utf8_to_cp437(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? b : b & (0x3F >> (n - 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(line[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(static_cast<char>(host::unicode_to_cp437(cp)));
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// A snapshot takes screen_rows lines of text, as many of attributes, a cursor line that is
// skipped, and a "-- beeps N" line. The reading order must match that layout exactly, since
// nothing else marks where one snapshot ends and the next begins.
std::vector<snapshot> read_snaps(const fs::path& p) {
    std::istringstream in(test_support::read_file(p));
    std::vector<snapshot> snaps;
    std::string line;
    while (std::getline(in, line)) {
        snapshot s;
        s.rows[0] = utf8_to_cp437(line);
        for (int r = 1; r < host::screen_rows; ++r) {
            std::getline(in, line);
            s.rows[static_cast<std::size_t>(r)] = utf8_to_cp437(line);
        }
        for (auto& a : s.attrs) std::getline(in, a);
        std::getline(in, line);  // cursor
        std::getline(in, line);
        s.beeps = std::stoi(line.substr(std::string("-- beeps ").size()));
        snaps.push_back(s);
    }
    return snaps;
}

std::uint8_t colour(int number) { return console::colour_attr(number); }

// Each test sets up the text with edit_field where it matters, drives the calculator with run,
// then looks at two things: the snapshots the script took while the window was open, and the live
// screen and text buffer after it closed.
class calculator : public ::testing::Test {
protected:
    fs::path dir, script, screen;

    void SetUp() override {
        test_support::start_headless("calc");
        dir = test_support::make_temp_dir("calc");
        script = dir / "keys";
        screen = dir / "screen";
        // The script's snapattr items write to the file named here, which read_snaps later parses.
        setenv("ERC_SCREEN", screen.c_str(), 1);
        console::clear_pushed_keys();
        // The hooks and the insert mode are shared state that outlives a test, so they are put
        // back to known values here.
        addendum::text_hooks() = {};
        addendum::set_insert_mode(true);
        for (int r = 0; r < host::screen_rows; ++r)
            for (int c = 0; c < host::screen_cols; ++c) {
                // A character and attribute the calculator's window does not use, so a cell left
                // unrestored stands out against the background.
                host::cell(r, c)[0] = '#';
                host::cell(r, c)[1] = 0x5A;
            }
        host::snap(false);  // starts the beep count afresh
        // The removal has to follow the snap above, so that the first snapshot a test reads is one
        // its own script took.
        fs::remove(screen);
    }
    void TearDown() override {
        console::clear_pushed_keys();
        unsetenv("ERC_SCREEN");
        fs::remove_all(dir);
    }

    // The text being edited in a 30-character field on row 3, with its cursor.
    void edit_field(const char* text, int index) {
        form::field_record f{0, 0, "", 0, 3, 5, 30, 6, 0};
        addendum::SCREEN_CONVERT(form::layout_of(f));
        addendum::INIT_TEXT(text);
        addendum::cursor_to(index);
    }

    // Runs the calculator on the pushed keys, then on the script's items
    // (snaps among them) once those are used up.
    bool run(const std::vector<int>& keys, const std::string& items, int& cursor) {
        // The pushed keys are used before the script, so a test can type the expression as keys
        // and leave the snaps to the script. The result is true when F3 inserted the total and
        // false after Esc; cursor goes in as the text index and comes back as the index after the
        // insertion.
        test_support::write_file(script, items);
        host::keyscript::load(script.string());
        console::push_keys(std::span<const int>(keys));
        return calc::run_calculator(cursor);
    }

    // Types the expression, then Enter, and snaps the total.
    snapshot total_after(const std::string& expression) {
        std::vector<int> keys(expression.begin(), expression.end());
        keys.push_back(key::enter);
        int cursor = 0;
        run(keys, "snapattr\nEsc\n", cursor);
        const std::vector<snapshot> snaps = read_snaps(screen);
        // Callers loop over several expressions in one test; without the removal front() could
        // return the snapshot of an earlier expression.
        fs::remove(screen);
        return snaps.empty() ? snapshot{} : snaps.front();
    }
};

TEST_F(calculator, window_holds_title_expression_line_total_and_help) {
    edit_field("Lot 9", 2);
    int cursor = 2;
    EXPECT_FALSE(run({}, "snapattr\nEsc\n", cursor));
    const std::vector<snapshot> snaps = read_snaps(screen);
    ASSERT_EQ(snaps.size(), 1u);
    const snapshot& s = snaps[0];

    // The frame runs from row 6, column 13 to row 18, column 66. Its shadow lies one row below and
    // one column to the right, and starts one column in, which is why (19, 13) still shows the
    // background.
    EXPECT_EQ(s.text(6, 13, 1), "\xDA");
    EXPECT_EQ(s.text(18, 66, 1), "\xD9");
    EXPECT_EQ(s.text(7, 33, 14), "KRM CALCULATOR");
    EXPECT_EQ(s.attr(7, 33), colour(0));
    EXPECT_EQ(s.attr(8, 40), colour(11));
    EXPECT_EQ(s.attr(19, 14), console::shadow_attr());
    EXPECT_EQ(s.attr(7, 67), console::shadow_attr());
    EXPECT_EQ(s.text(19, 13, 1), "#");

    // The 52 cells inside the frame are a blank, the fifty cells of the expression line in columns
    // 15 to 64, and a blank. Underscores fill the part not yet typed.
    EXPECT_EQ(s.text(9, 14, 52), " " + std::string(50, '_') + " ");
    EXPECT_EQ(s.attr(9, 15), colour(6));
    EXPECT_EQ(s.attr(9, 64), colour(6));

    EXPECT_EQ(s.text(10, 15, 7), "TOTAL =");
    EXPECT_EQ(s.attr(10, 15), colour(1));
    // The total is set to the right in ten cells, columns 25 to 34.
    EXPECT_EQ(s.text(10, 25, 10), "         0");
    EXPECT_EQ(s.attr(10, 25), colour(8));
    EXPECT_EQ(s.attr(10, 34), colour(8));

    struct placed {
        int row, col;
        std::string text;
    };
    for (const placed& p : std::vector<placed>{{12, 15, "+ : Add"},
                                               {13, 15, "- : Subtract"},
                                               {14, 15, "x : Multiply"},
                                               {15, 15, "/ : Divide"},
                                               {12, 33, "(): Order of Calculation"},
                                               {14, 33, "Example: ((120+150)/2)x200"},
                                               {17, 15, "RETURN to TOTAL,  ESC return,  F3 return with value"}}) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(s.text(p.row, p.col, static_cast<int>(p.text.size())), p.text);
        EXPECT_EQ(s.attr(p.row, p.col), colour(1));
    }

    // Esc gives everything back: the screen, the text, the cursor.
    EXPECT_EQ(cursor, 2);
    EXPECT_STREQ(addendum::text_buffer(), "Lot 9");
    EXPECT_EQ(console::window_depth(), 0);
    // Reads the live screen, not the snapshot. Columns 13 to 67 and rows 6 to 19 take in the frame
    // together with its shadow.
    for (int r = 6; r <= 19; ++r) EXPECT_EQ(row_text(r, 13, 55), std::string(55, '#')) << "row " << r;
    EXPECT_EQ(test_support::attr_at(12, 20), 0x5A);
}

TEST_F(calculator, total_shows_as_many_decimals_as_the_longest_fraction) {
    struct total_case {
        const char* expression;
        const char* shown;
    };
    // The decimals follow what was typed, not the value: 1.0/3 has one digit after a point and
    // shows 0.3, while 2.5+1.25 has at most two and shows 3.75. The result is rounded, so 20/3
    // gives 7. An expression in error has the value zero but keeps its decimals, as 1.2.3 shows
    // with 0.0.
    const std::vector<total_case> cases = {
        {"2.5+1.25", "      3.75"},
        {"3x4", "        12"},
        {"((120+150)/2)x200", "     27000"},
        {"1.5K", "    1500.0"},  // the K of the expression does not make the total thousands
        {"-(3+4)", "        -7"},
        {"20/3", "         7"},  // no point typed: a whole number
        {"1.0/3", "       0.3"},
        {"5/0", "         0"},
        {"1.2.3", "       0.0"},
        {"1.123456789+1", "2.12345679"},  // at most eight decimals
    };
    for (const total_case& c : cases) {
        SCOPED_TRACE(c.expression);
        const snapshot s = total_after(c.expression);
        const std::string typed(c.expression);
        EXPECT_EQ(s.text(9, 15, static_cast<int>(typed.size())), typed);  // the x stays lower case
        EXPECT_EQ(s.text(10, 25, 10), c.shown);
        EXPECT_EQ(s.attr(10, 25), colour(8));
    }
}

TEST_F(calculator, every_key_that_ends_the_line_recomputes_and_editing_goes_on_at_the_cursor) {
    edit_field("", 0);
    int cursor = 0;
    // Enter leaves the cursor behind 2+2, so the *3 from the script joins the same expression. Tab
    // then evaluates 2+2*3, and precedence makes it 8, not 12.
    EXPECT_FALSE(run({'2', '+', '2', key::enter}, "snapattr\n\"*3\"\nTab\nsnapattr\nAlt-=\nUp\nsnapattr\nEsc\n", cursor));
    const std::vector<snapshot> snaps = read_snaps(screen);
    ASSERT_EQ(snaps.size(), 3u);
    EXPECT_EQ(snaps[0].text(10, 25, 10), "         4");
    EXPECT_EQ(snaps[1].text(9, 15, 6), "2+2*3_");
    EXPECT_EQ(snaps[1].text(10, 25, 10), "         8");
    EXPECT_EQ(snaps[1].text(7, 33, 14), "KRM CALCULATOR");
    // No calculator opens inside the calculator: Alt-= only beeps.
    EXPECT_EQ(snaps[2].beeps, 1);
    EXPECT_EQ(snaps[2].text(10, 25, 10), "         8");
    EXPECT_EQ(console::window_depth(), 0);
}

TEST_F(calculator, f3_puts_the_total_into_the_text_at_the_cursor) {
    struct insert_case {
        const char* text;
        int cursor;
        const char* expression;
        const char* result;
        int cursor_after;
    };
    // The total goes in without its leading blanks and the cursor ends just behind it: 15 put at
    // index 3 of "ab cd" leaves the cursor at 3 + 2 = 5. Index 0 is the special case, where the
    // old text is dropped.
    const std::vector<insert_case> cases = {
        {"Lot 9", 0, "2x3", "6", 1},  // at index 0 the total replaces the text
        {"", 0, "1.5+1", "2.5", 3},
        {"ab cd", 3, "10+5", "ab 15cd", 5},
        {"abcde", 5, "((120+150)/2)x200", "abcde27000", 10},
        {"size ", 5, "12 ft x 10 ft", "size 120", 8},
    };
    for (const insert_case& c : cases) {
        SCOPED_TRACE(c.expression);
        edit_field(c.text, c.cursor);
        std::vector<int> keys(c.expression, c.expression + std::strlen(c.expression));
        keys.push_back(key::f3);
        int cursor = c.cursor;
        // No script items are needed, because F3 itself closes the calculator.
        EXPECT_TRUE(run(keys, "", cursor));
        EXPECT_STREQ(addendum::text_buffer(), c.result);
        EXPECT_EQ(cursor, c.cursor_after);
        EXPECT_EQ(console::window_depth(), 0);
    }
}

// Enter has already worked out 99 when Esc arrives; a computed total must still not reach the text
// without F3.
TEST_F(calculator, esc_after_a_total_leaves_the_text_alone) {
    edit_field("ab cd", 3);
    int cursor = 3;
    EXPECT_FALSE(run({'9', '9', key::enter, key::esc}, "", cursor));
    EXPECT_STREQ(addendum::text_buffer(), "ab cd");
    EXPECT_EQ(cursor, 3);
}

TEST_F(calculator, a_full_buffer_takes_no_more_and_is_not_overrun) {
    const std::string full(addendum::max_text_length, 'a');
    edit_field(full.c_str(), 10);
    int cursor = 10;
    // F3 still reports true here although nothing fits, so a caller cannot take the result as
    // proof that the text changed.
    EXPECT_TRUE(run({'7', key::f3}, "", cursor));
    EXPECT_EQ(std::string(addendum::text_buffer()), full);
    EXPECT_EQ(cursor, 10);
}

TEST_F(calculator, text_pushed_past_the_line_never_runs_over_the_frame) {
    edit_field("", 0);
    int cursor = 0;
    // Fifty digits fill the line exactly, and Home puts the cursor in front of them. In insert
    // mode the four 2s that follow push the last digits past column 64.
    std::vector<int> keys(50, '1');
    keys.push_back(key::home);
    // Keys typed ahead keep the redraw partial, when text may run on past the row.
    EXPECT_FALSE(run(keys, "\"2\"\nahead \"222\"\nsnapattr\nEsc\n", cursor));
    const std::vector<snapshot> snaps = read_snaps(screen);
    ASSERT_EQ(snaps.size(), 1u);
    EXPECT_EQ(snaps[0].text(9, 15, 4), "2222");
    // Column 65 must stay the blank margin and column 66 the frame's vertical line.
    EXPECT_EQ(snaps[0].text(9, 65, 2), " \xB3");
    EXPECT_EQ(snaps[0].attr(9, 65), colour(11));
}

}  // namespace
