/*
 * Checks that opening a window saves the screen cells under it and the cursor, and that closing
 * brings both back in last-in, first-out order. The saved windows are state shared by the whole
 * process, so the fixture demands a depth of zero before a test and unwinds what is left after it.
 * A close must name the same area as its open, because the caller passes the corners both times.
 * Three windows may be open at once; a fourth goes to the fatal handler, which one test replaces
 * by a throwing one and another leaves at its default in a child process.
 */
#include "console/fatal.h"
#include "console/screen.h"
#include "console/window.h"
#include "headless_console.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace console_test;

namespace {

struct fatal_called {
    int code;
    std::string message;
};

// Leaving by an exception returns control to the test in place of ending the process, so the code
// and the message can be compared.
void throwing_fatal(int code, const std::string& message) { throw fatal_called{code, message}; }

class window_test : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_headless();
        fill_screen();
        ASSERT_EQ(console::window_depth(), 0);
    }
    // The default handler returns first, so a throwing one can't reach the next test. Open windows
    // would otherwise make the depth check in SetUp fail there.
    void TearDown() override {
        console::set_fatal_handler(nullptr);
        while (console::window_depth() > 0) console::close_window(0, 0, 24, 79);
    }
};

struct window_area {
    int top, left, bottom, right;
};

TEST_F(window_test, three_nested_windows_restore_screen_and_cursor_exactly) {
    // The areas are the whole screen, a part in its middle and the single bottom row.
    const window_area areas[] = {{0, 0, 24, 79}, {5, 10, 15, 60}, {24, 0, 24, 79}};
    std::vector<std::vector<std::uint8_t>> screens;
    const int cursor_rows[] = {3, 7, 11};
    // Cursor and screen are recorded before the open, so screens[i] also holds what the windows
    // below have drawn.
    for (int i = 0; i < 3; ++i) {
        console::set_cursor(cursor_rows[i], 20 + i);
        screens.push_back(screen_copy());
        const auto& a = areas[i];
        console::open_window(a.top, a.left, a.bottom, a.right);
        EXPECT_EQ(console::window_depth(), i + 1);
        console::clear_screen(i);  // scribbles over more than the area, too
        // draw_box takes the column before the row, unlike open_window.
        console::draw_box(a.left, a.top, a.right, a.bottom, "x", 5);
    }
    for (int i = 2; i >= 0; --i) {
        // Only the window's own area comes back: make the rest equal first.
        const auto& a = areas[i];
        // A cell is two bytes, character and attribute, in rows of 80 cells: row 5, column 10
        // starts at (5 * 80 + 10) * 2 = 820. The copy is taken before the close and gets only the
        // area's cells replaced.
        auto expect = screen_copy();
        for (int r = a.top; r <= a.bottom; ++r)
            for (int c = a.left; c <= a.right; ++c)
                for (int b = 0; b < 2; ++b) expect[(r * 80 + c) * 2 + b] = screens[i][(r * 80 + c) * 2 + b];
        console::close_window(a.top, a.left, a.bottom, a.right);
        EXPECT_EQ(console::window_depth(), i);
        EXPECT_EQ(screen_copy(), expect) << "window " << i;
        int row = -1, col = -1;
        host::get_hw_cursor(row, col);
        EXPECT_EQ(row, cursor_rows[i]);
        EXPECT_EQ(col, 20 + i);
        // The remembered cursor must follow the hardware cursor.
        EXPECT_EQ(console::get_cursor_memory().row, cursor_rows[i]);
    }
    // All three full-screen-or-part windows closed: the first screen is back.
    EXPECT_EQ(screen_copy(), screens[0]);
}

TEST_F(window_test, fourth_window_ends_the_program_with_exit_1) {
    console::set_fatal_handler(throwing_fatal);
    for (int i = 0; i < 3; ++i) console::open_window(0, 0, 24, 79);
    try {
        console::open_window(10, 10, 12, 12);
        FAIL() << "a fourth window opened";
    } catch (const fatal_called& f) {
        EXPECT_EQ(f.code, 1);
        EXPECT_EQ(f.message, "Window Buffer Exceeded");
    }
    // The refused window is not counted, so the three open ones can still be closed.
    EXPECT_EQ(console::window_depth(), 3);
}

TEST_F(window_test, fourth_window_through_the_default_exit_routine) {
    // The statement runs in a child process, so its open windows don't show in this process. The
    // empty pattern accepts whatever is written to stderr.
    EXPECT_EXIT(
        {
            for (int i = 0; i < 4; ++i) console::open_window(0, 0, 24, 79);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(window_test, scoped_window_closes_itself_and_a_stray_close_is_harmless) {
    const auto before = screen_copy();
    {
        console::scoped_window w(2, 2, 4, 40);
        EXPECT_EQ(console::window_depth(), 1);
        console::put_text(3, 5, "inside", 9);
    }
    EXPECT_EQ(console::window_depth(), 0);
    EXPECT_EQ(screen_copy(), before);
    // With no window open there is nothing to restore, so the depth stays at 0 and does not become
    // negative.
    console::close_window(2, 2, 4, 40);
    EXPECT_EQ(console::window_depth(), 0);
    EXPECT_EQ(screen_copy(), before);
}

TEST_F(window_test, an_area_past_the_screen_edge_saves_its_visible_part) {
    const auto before = screen_copy();
    // Clipped to the screen, the area is rows 0 to 24 and columns 70 to 79. The close gets the
    // same unclipped corners.
    console::open_window(-3, 70, 30, 200);
    console::clear_screen(11);
    console::close_window(-3, 70, 30, 200);
    // Columns 0 to 69 lie outside the window and keep what clear_screen left, so they are not
    // compared.
    for (int r = 0; r < 25; ++r)
        for (int c = 70; c < 80; ++c) ASSERT_EQ(ch_at(r, c), before[(r * 80 + c) * 2]);
}

}  // namespace
