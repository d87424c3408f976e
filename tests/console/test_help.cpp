/*
 * Exercises the full-screen help reader with small generated help files on a temporary drive H:.
 * Keys are queued before show_help is called, and the tests compare the cell buffer, cursor, beep
 * count and remaining keys around the call. To see a page while it is still open, a script-end
 * handler throws a copy of the screen out of show_help once the queued keys are used up. The tests
 * therefore also cover the case where the help is left by an exception, which must restore the
 * screen like a normal exit.
 */
#include "console/colours.h"
#include "console/help.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/window.h"
#include "headless_console.h"
#include "host/dospath.h"
#include "host/keys.h"
#include "host/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace console_test;

namespace {

class help_test : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_headless();
        char tmpl[] = "/tmp/erc_help_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        setenv("ERC_DRIVES", ("H=" + dir_).c_str(), 1);
        host::dos_reset();
        host::dos_init();
        console::clear_pushed_keys();
        fill_screen();
    }
    void TearDown() override {
        console::clear_pushed_keys();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    void write_file(const std::string& bytes) {
        std::ofstream(dir_ + "/FORM.HLP", std::ios::binary) << bytes;
    }

    // Screen i: every cell holds the character '0' + i; the colour byte
    // carries junk in its high nibble, which must not matter.
    static std::string help_screens(int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i) {
            // Seven letters and one binary byte make the 8-byte header; with 2000 pairs of bytes a
            // screen comes to 4008.
            bytes += "HLPSCRN" + std::string(1, static_cast<char>(i));
            for (int cell = 0; cell < 2000; ++cell) {
                bytes.push_back(static_cast<char>('0' + i));
                bytes.push_back(static_cast<char>(0xA0 | ((i + cell) % 16)));
            }
        }
        return bytes;
    }

    std::string dir_;
};

TEST_F(help_test, missing_or_short_file_beeps_and_restores_everything) {
    struct failure_case {
        const char* what;
        int size;  // -1: no file
        int screen;
    };
    // 4007 bytes is one short of a whole screen, the largest size that must still be refused.
    const failure_case cases[] = {
        {"no file", -1, 0}, {"empty file", 0, 0}, {"shorter than a screen", 4007, 6}, {"header only", 8, 0},
    };
    for (const auto& c : cases) {
        std::remove((dir_ + "/FORM.HLP").c_str());
        if (c.size >= 0) write_file(help_screens(1).substr(0, c.size));
        // A visible cursor at a known place makes it possible to tell afterwards that the failed
        // help put it back.
        console::cursor_shape(3, 4);
        console::set_cursor(9, 9);
        const auto before = screen_copy();
        const unsigned beeps = host::beep_count();
        console::push_key('k');  // must still be there: a failing help reads no key
        console::show_help("H:\\FORM.HLP", c.screen);
        EXPECT_EQ(host::beep_count(), beeps + 1) << c.what;
        EXPECT_EQ(console::window_depth(), 0) << c.what;
        EXPECT_EQ(screen_copy(), before) << c.what;
        EXPECT_EQ(console::get_key(), 'k') << c.what;
        EXPECT_NE(host::hw_cursor_kind(), host::cursor_kind::hidden) << c.what;
        int row = 0, col = 0;
        host::get_hw_cursor(row, col);
        EXPECT_EQ(row, 9);
    }
}

TEST_F(help_test, any_other_key_closes_and_restores_the_screen) {
    write_file(help_screens(2));
    const auto before = screen_copy();
    const unsigned beeps = host::beep_count();
    // The file has screens 0 and 1, so Down on screen 1 stays there and Up goes to screen 0. The
    // 'x' closes the help and is used up by it, which leaves 'y' as the next key.
    console::push_keys({console::key::down, console::key::up, 'x', 'y', 0});
    console::show_help("h:\\form.hlp", 1);
    EXPECT_EQ(host::beep_count(), beeps);
    EXPECT_EQ(console::window_depth(), 0);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_EQ(console::get_key(), 'y');
    EXPECT_NE(host::hw_cursor_kind(), host::cursor_kind::hidden);
}

// When the pushed keys run out the help is waiting on the (empty) key
// script: the script-end routine then sees the screen the help shows.
struct help_waiting {
    std::vector<std::uint8_t> screen;
    host::cursor_kind cursor;
};

// Throwing is what ends the help here: the copy is made while the page is still on display, before
// unwinding restores what was underneath.
void capture_and_leave() { throw help_waiting{screen_copy(), host::hw_cursor_kind()}; }

// Returns what the help had on display after the given keys. Should the help close by itself, the
// test fails and the empty screen returned makes shown_screen give -1.
help_waiting shown_after(std::initializer_list<int> keys, int screen) {
    console::clear_pushed_keys();
    console::push_keys(keys);
    host::set_script_end_handler(capture_and_leave);
    help_waiting shown{};
    try {
        console::show_help("H:\\FORM.HLP", screen);
        ADD_FAILURE() << "help closed";
    } catch (const help_waiting& w) {
        shown = w;
    }
    // The handler is removed again so that a later test running out of keys does not throw this
    // exception.
    host::set_script_end_handler(nullptr);
    return shown;
}

// The digit every cell of a help screen holds, -1 for anything else.
int shown_screen(const std::vector<std::uint8_t>& cells) {
    if (cells.empty()) return -1;
    // Looks at the characters alone, every second byte; one cell that differs from the first means
    // a mixed or foreign screen.
    for (std::size_t i = 0; i < cells.size(); i += 2)
        if (cells[i] != cells[0]) return -1;
    return cells[0] - '0';
}

TEST_F(help_test, paging_stays_between_the_first_and_the_last_screen) {
    write_file(help_screens(3) + std::string(4007, 'z'));  // a partial screen does not count
    using namespace console::key;
    struct paging_case {
        std::initializer_list<int> keys;
        int start, expect;
    };
    // With three whole screens the page stays within 0 to 2: four Downs from 0 stop at 2, and
    // Down, Up, Up, Down from 1 passes through 2, 1, 0 and ends at 1. A start outside the range
    // falls back to 0 and is not cut to the nearest screen.
    const paging_case cases[] = {
        {{0}, 0, 0},
        {{0}, 2, 2},
        {{0}, 3, 0},  // beyond the count: screen 0
        {{0}, -1, 0},
        {{up, 0}, 0, 0},
        {{pgup, 0}, 0, 0},
        {{down, 0}, 0, 1},
        {{pgdn, pgdn, 0}, 0, 2},
        {{down, down, down, down, 0}, 0, 2},
        {{down, down, pgup, 0}, 0, 1},
        {{down, up, up, down, 0}, 1, 1},
    };
    for (const auto& c : cases) {
        const auto before = screen_copy();
        EXPECT_EQ(shown_screen(shown_after(c.keys, c.start).screen), c.expect) << "start " << c.start;
        // Leaving through the exception still closed the window.
        EXPECT_EQ(console::window_depth(), 0);
        EXPECT_EQ(screen_copy(), before);
    }
}

TEST_F(help_test, colour_numbers_become_attributes_and_the_cursor_is_hidden) {
    write_file(help_screens(2));
    const help_waiting shown = shown_after({console::key::down, 0}, 0);
    EXPECT_EQ(shown.cursor, host::cursor_kind::hidden);
    // Stops here if the copy is not a full screen, since the loop below indexes all 2000 cells.
    ASSERT_EQ(shown.screen.size(), host::screen_bytes);
    for (int cell = 0; cell < 2000; ++cell) {
        ASSERT_EQ(shown.screen[cell * 2], '1');
        // Only the low four bits of the file's byte count. Cell 20 of screen 1 holds 0xA5, from (1
        // + 20) % 16 = 5, and must show the attribute of colour 5.
        ASSERT_EQ(shown.screen[cell * 2 + 1], console::colour_attr((1 + cell) % 16)) << cell;
    }
}

}  // namespace
