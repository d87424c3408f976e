/*
 * Drives the pushed-key stack, and the questions that read from it, without a real keyboard. Tests
 * put keys on the stack with push_key, push_keys or push_text and then check what get_key, ask_key
 * or a prompt makes of them. The key pushed last is read first, so lists and texts go in from
 * their end to be read in written order. Refused keys are seen through the beep counter of the
 * headless host, and prompts through the cells they change or put back.
 */
#include "console/keyboard.h"
#include "console/colours.h"
#include "console/question.h"
#include "console/window.h"
#include "headless_console.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace console_test;

namespace {

class keyboard_test : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_headless();
        // The stack outlives a single test, so a key left over from an earlier one would be the
        // first to be read here.
        console::clear_pushed_keys();
    }
    void TearDown() override { console::clear_pushed_keys(); }
};

TEST_F(keyboard_test, stack_keeps_the_first_51_and_pops_the_last_first) {
    for (int i = 1; i <= 51; ++i) EXPECT_TRUE(console::push_key(1000 + i));
    // With 51 keys stored the next push is refused through its return value. The top is still 1051
    // afterwards, so a full stack drops the new key and not an old one.
    EXPECT_FALSE(console::push_key(1052));
    EXPECT_EQ(console::peek_pushed_key(), 1051);
    for (int i = 51; i >= 1; --i) ASSERT_EQ(console::get_key(), 1000 + i);
    EXPECT_EQ(console::peek_pushed_key(), 0);
}

TEST_F(keyboard_test, clear_empties_the_stack) {
    console::push_key('x');
    console::clear_pushed_keys();
    EXPECT_EQ(console::peek_pushed_key(), 0);
    EXPECT_TRUE(console::push_key('y'));
    EXPECT_EQ(console::get_key(), 'y');
}

TEST_F(keyboard_test, push_keys_returns_the_list_in_order_up_to_its_zero) {
    // The zero ends the list, so 'z' behind it is not pushed; after two reads the peek gives 0,
    // the answer for an empty stack.
    console::push_keys({console::key::f1, 13, 0, 'z'});
    EXPECT_EQ(console::get_key(), console::key::f1);
    EXPECT_EQ(console::get_key(), 13);
    EXPECT_EQ(console::peek_pushed_key(), 0);

    // An array without a zero is pushed whole, its own size being the other limit.
    const std::array<int, 2> no_zero = {'a', 'b'};
    console::push_keys(no_zero);
    EXPECT_EQ(console::get_key(), 'a');
    EXPECT_EQ(console::get_key(), 'b');
}

TEST_F(keyboard_test, push_text_in_order_with_high_characters_unsigned) {
    // The hex escape ends before z, which is no hex digit, so the text has three characters. Where
    // char is signed, \x82 widened directly would give -126 instead of 130.
    console::push_text("A\x82z");
    EXPECT_EQ(console::get_key(), 'A');
    EXPECT_EQ(console::get_key(), 0x82);
    EXPECT_EQ(console::get_key(), 'z');
}

TEST_F(keyboard_test, push_keys_stops_when_the_stack_is_full) {
    // Fills 50 of the 51 places, so that one is left for the three keys that follow.
    for (int i = 0; i < 50; ++i) console::push_key(500);
    console::push_keys({'a', 'b', 'c', 0});
    // Pushed in reverse: only the last one found room.
    EXPECT_EQ(console::get_key(), 'c');
    EXPECT_EQ(console::get_key(), 500);
}

TEST_F(keyboard_test, ask_key_compares_alt_keys_as_scan_code_with_bit_7) {
    const unsigned beeps = host::beep_count();
    console::push_keys({console::key::alt_a, 0});
    // alt_a is compared and returned as one byte: scan code 0x1E with bit 7 set makes 0x9E.
    EXPECT_EQ(console::ask_key("\x9E", false), 0x9E);
    EXPECT_EQ(host::beep_count(), beeps);
}

// With the flag set, a letter is raised to upper case before it is looked up in the list: 'a' then
// matches 'A'. Without the flag 'a' is not in "AR\r" and is refused.
TEST_F(keyboard_test, ask_key_upper_case_flag) {
    struct ask_case {
        int typed;
        bool upper;
        int result;  // 0: refused with a beep
    };
    const ask_case cases[] = {
        {'a', true, 'A'}, {'a', false, 0}, {'A', false, 'A'}, {'r', true, 'R'},
        {13, true, 13},   {'x', true, 0},  {console::key::f1, true, 0},
    };
    for (const auto& c : cases) {
        // Read again for each case because the counter runs on; the checks compare differences.
        const unsigned beeps = host::beep_count();
        // A refused key is followed by one that ends the question.
        console::push_keys({c.typed, '\r', 0});
        const int k = console::ask_key("AR\r", c.upper);
        if (c.result == 0) {
            EXPECT_EQ(k, '\r') << c.typed;
            EXPECT_EQ(host::beep_count(), beeps + 1) << c.typed;
        } else {
            EXPECT_EQ(k, c.result) << c.typed;
            EXPECT_EQ(host::beep_count(), beeps) << c.typed;
            // An accepted key ends the question at once, so the spare CR is still there. Reading
            // it also leaves the stack empty for the next case.
            EXPECT_EQ(console::get_key(), '\r');
        }
    }
}

TEST_F(keyboard_test, ask_key_never_accepts_a_zero_code) {
    const unsigned beeps = host::beep_count();
    console::push_keys({'R', 0});
    // The zero goes in after 'R' and is therefore read first. push_keys could not deliver it, as
    // it takes a zero for the end of its list. A search that counted the terminator of "AR\r"
    // would accept it.
    console::push_key(0);
    EXPECT_EQ(console::ask_key("AR\r", true), 'R');
    EXPECT_EQ(host::beep_count(), beeps + 1);
}

TEST_F(keyboard_test, beep_is_counted) {
    const unsigned beeps = host::beep_count();
    console::beep();
    EXPECT_EQ(host::beep_count(), beeps + 1);
}

// key_waiting gives false with 'x' on the stack, so code that polls it before calling get_key does
// not notice pushed keys.
TEST_F(keyboard_test, pushed_keys_do_not_count_as_waiting) {
    console::push_key('x');
    EXPECT_FALSE(console::key_waiting());
    EXPECT_EQ(console::get_key(), 'x');
}

TEST_F(keyboard_test, wait_key_timeout_returns_without_reading_a_pushed_key) {
    console::push_key('k');
    console::wait_key_timeout(2.5);
    // The wait must leave the key in place, or the next reader would lose it.
    EXPECT_EQ(console::get_key(), 'k');
}

TEST_F(keyboard_test, show_message_wait_takes_one_key_and_restores_row_24) {
    fill_screen();
    const auto before = screen_copy();
    // Two keys show that exactly one is taken: 'q' ends the message and 'w' is left.
    console::push_keys({'q', 'w', 0});
    console::show_message_wait("Press a key");
    EXPECT_EQ(console::window_depth(), 0);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_EQ(console::get_key(), 'w');
}

TEST_F(keyboard_test, abort_retry_rows_answers_and_blanking) {
    struct question_case {
        int row;
        int answer;
        bool retry;
        int text_col, blank_col;
    };
    const question_case cases[] = {
        {23, 'a', false, 4, 2}, {23, 'R', true, 4, 2}, {24, '\r', true, 0, 0}, {24, 'A', false, 0, 0},
    };
    for (const auto& c : cases) {
        fill_screen();
        const auto before = screen_copy();
        // 'x' is no valid answer and costs the one beep counted below; the real answer comes next.
        // 'R' and CR mean retry, 'a' and 'A' abort.
        console::push_keys({'x', c.answer, 0});
        const unsigned beeps = host::beep_count();
        // A message as wide as the row, so its tail outlives the blanking.
        std::string message = "Disk Full!: A=Abort/R=Retry ";
        while (message.size() < 80) message.push_back(static_cast<char>('a' + message.size() % 26));
        EXPECT_EQ(console::ask_abort_retry(message, c.row), c.retry) << c.answer;
        EXPECT_EQ(host::beep_count(), beeps + 1);
        for (int col = 0; col < 80; ++col) {
            // Blanking covers 76 columns from blank_col. On row 23 that is 2 to 77, which leaves
            // message characters 74 and 75 in columns 78 and 79, and old contents in columns 0 and
            // 1. On row 24 it is 0 to 75, which leaves the last four characters.
            const bool blanked = col >= c.blank_col && col < c.blank_col + 76;
            if (blanked) {
                EXPECT_EQ(ch_at(c.row, col), ' ') << col;
                EXPECT_EQ(attr_at(c.row, col), console::colour_attr(11));
            } else if (col >= c.text_col) {
                EXPECT_EQ(ch_at(c.row, col), static_cast<std::uint8_t>(message[col - c.text_col])) << col;
                EXPECT_EQ(attr_at(c.row, col), console::colour_attr(9));
            } else {
                EXPECT_EQ(ch_at(c.row, col), before[(c.row * 80 + col) * 2]) << col;
            }
        }
    }
}

}  // namespace
