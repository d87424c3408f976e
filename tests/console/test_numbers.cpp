// Number reader and formatter: the rules fields, grids and the calculator rely on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "shell/block.h"
#include "shell/segment.h"
#include "support/segment.h"

namespace {

using console::format_number;
using console::num_flags;
using console::parse_number;

// Builds the format byte from its high nibble. In the table 0 to 2 are decimals, while larger
// digits round to the left of the point: 9 makes 1230 of 1234, 10 makes 1200 of it, and 12 makes
// 30000 of 26000, shown as 30K.
constexpr std::uint8_t dec(int d) { return static_cast<std::uint8_t>(d << 4); }

struct number_case {
    const char* text;      // read first
    double value;          // what the reader gives
    // valid is not the opposite of not_clean. "1,500" is read in full as 1500 and has neither
    // flag, because the comma is skipped but makes the text invalid. In "12abc" the reader stops
    // at the letter, which sets not_clean and clears valid.
    bool sign, k, not_clean, valid;
    int width;             // -1: reading only
    std::uint8_t format;   // decimals / rounding in the high nibble
    // "0" asks for the number itself, with its decimals: 0.00 for two. An empty or blank text
    // gives an empty result, and other texts lose their leading blanks and are set to the right.
    // The text also applies to a value that rounds to zero, such as 40 rounded to hundreds, and
    // turns into stars if it is too wide.
    const char* zero;      // zero text
    bool force_sign;       // set sign seen before formatting, as adjustment fields do
    const char* shown;     // formatter output
};

// clang-format off
const number_case number_cases[] = {
    // text          value     sign   k      nclean valid   w   format    zero   +sign  shown
    {"1,500",        1500,     false, false, false, false,  6, dec(0),    "0",   false, "  1500"},
    {"2.6k",         2600,     false, true,  false, true,   6, dec(0),    "0",   false, "    3K"},
    {"-12 abc",      -12,      true,  false, true,  false,  6, dec(0),    "0",   false, "-12"},
    {".75",          0.75,     false, false, false, true,   5, dec(2),    "0",   false, " 0.75"},
    {"-.5",          -0.5,     true,  false, false, true,   5, dec(1),    "0",   false, " -0.5"},
    {"1234.567",     1234.567, false, false, false, true,   7, dec(2),    "0",   false, "1234.57"},
    {"1234.567",     1234.567, false, false, false, true,   6, dec(2),    "0",   false, "1234.6"},
    {"1234.567",     1234.567, false, false, false, true,   4, dec(2),    "0",   false, "1235"},
    {"1234.567",     1234.567, false, false, false, true,   3, dec(2),    "0",   false, " 1K"},
    {"1234.567",     1234.567, false, false, false, true,   1, dec(2),    "0",   false, "*"},
    {"999.6",        999.6,    false, false, false, true,   3, dec(0),    "0",   false, " 1K"},
    {"-1234",        -1234,    true,  false, false, true,   4, dec(0),    "0",   false, " -1K"},
    // exact halves go away from zero
    {"2.5k",         2500,     false, true,  false, true,   6, dec(0),    "0",   false, "    3K"},
    {"0.125",        0.125,    false, false, false, true,   5, dec(2),    "0",   false, " 0.13"},
    {"-0.5",         -0.5,     true,  false, false, true,   3, dec(0),    "0",   false, " -1"},
    {"9.5",          9.5,      false, false, false, true,   3, dec(0),    "0",   false, " 10"},
    {"250",          250,      false, false, false, true,   4, dec(10),   "0",   false, " 300"},
    // zero texts
    {"0",            0,        false, false, false, true,   6, dec(0),    "N/A", false, "   N/A"},
    {"0",            0,        false, false, false, true,   6, dec(0),    "",    false, ""},
    {"0",            0,        false, false, false, true,   6, dec(0),    "   ", false, ""},
    {"0",            0,        false, false, false, true,   6, dec(0),    "  -0-", false, "   -0-"},
    {"0",            0,        false, false, false, true,   6, dec(2),    "0",   false, "  0.00"},
    {"0",            0,        false, false, false, true,   3, dec(0),    "0",   true,  "  0"},
    {"0",            0,        false, false, false, true,   2, dec(0),    "N/A", false, "**"},
    // rounding formats
    {"1234",         1234,     false, false, false, true,   6, dec(10),   "0",   false, "  1200"},
    {"1234",         1234,     false, false, false, true,   6, dec(9),    "0",   false, "  1230"},
    {"40",           40,       false, false, false, true,   6, dec(10),   "N/A", false, "   N/A"},
    {"26k",          26000,    false, true,  false, true,   6, dec(12),   "0",   false, "   30K"},
    {"2.6k",         2600,     false, true,  false, true,   6, dec(10),   "0",   false, "    3K"},
    {"+1234",        1234,     true,  false, false, true,   6, dec(10),   "0",   false, " +1200"},
    // sign seen
    {"+25",          25,       true,  false, false, true,   5, dec(0),    "0",   false, "  +25"},
    {"25",           25,       false, false, false, true,   5, dec(0),    "0",   true,  "  +25"},
    {"25",           25,       false, false, false, true,   2, dec(0),    "0",   true,  "25"},
    {"-25",          -25,      true,  false, false, true,   2, dec(0),    "0",   false, "**"},
    {"+1234.5",      1234.5,   true,  false, false, true,   5, dec(1),    "0",   false, "+1235"},
    {"+1234.5",      1234.5,   true,  false, false, true,   4, dec(1),    "0",   false, " +1K"},
    {"+1234.5",      1234.5,   true,  false, false, true,   2, dec(1),    "0",   false, "1K"},
    // not clean: no leading blanks
    {"5 x",          5,        false, false, true,  false,  8, dec(2),    "0",   false, "5.00"},
    {"2k feet",      2000,     false, true,  true,  false,  8, dec(0),    "0",   false, "2K"},
    // reading only
    {"",             0,        false, false, false, true,  -1, 0,         "",    false, ""},
    {"abc",          0,        false, false, false, false, -1, 0,         "",    false, ""},
    {"12abc",        12,       false, false, true,  false, -1, 0,         "",    false, ""},
    {"$1,500.50",    1500.5,   false, false, false, false, -1, 0,         "",    false, ""},
    {"1,,5",         1,        false, false, true,  false, -1, 0,         "",    false, ""},
    {"3.2.1",        3.2,      false, false, true,  false, -1, 0,         "",    false, ""},
    {" 1.5K \t",     1500,     false, true,  false, false, -1, 0,         "",    false, ""},
    {"  1.5K  ",     1500,     false, true,  false, true,  -1, 0,         "",    false, ""},
    {"2+",           2,        false, false, true,  false, -1, 0,         "",    false, ""},
};
// clang-format on

TEST(numbers, read_and_format_table) {
    // The flags are shared state that the next reading or formatting overwrites, so they are
    // checked straight after the reading, before the formatter clears them.
    for (const auto& c : number_cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\" width " + std::to_string(c.width));
        const double v = parse_number(c.text);
        EXPECT_DOUBLE_EQ(v, c.value);
        EXPECT_EQ(num_flags().sign_seen(), c.sign);
        EXPECT_EQ(num_flags().k_seen(), c.k);
        EXPECT_EQ(num_flags().not_clean(), c.not_clean);
        EXPECT_EQ(num_flags().valid(), c.valid);
        if (c.width < 0) continue;
        // Stands in for a typed sign: 25 then shows as +25 in 5 columns. In 2 columns the plus is
        // given up and 25 remains, whereas -25 becomes stars because a minus cannot be dropped.
        if (c.force_sign) num_flags().set_sign_seen(true);
        // A number that is too wide loses decimals first, then goes to thousands, and becomes
        // stars at the end. With two decimals 1234.567 gives 1234.57 in 7 columns, 1234.6 in 6,
        // 1235 in 4, 1K in 3 and a star in 1. Rounding comes before the width check: 999.6 turns
        // into 1000, which needs K in 3 columns.
        EXPECT_EQ(format_number(v, c.width, c.format, c.zero), c.shown);
        // The formatter uses up these three flags, so a sign or K typed for one number does not
        // show up in the next.
        EXPECT_FALSE(num_flags().sign_seen());
        EXPECT_FALSE(num_flags().k_seen());
        EXPECT_FALSE(num_flags().not_clean());
    }
}

TEST(numbers, reader_stops_at_length_and_nul) {
    // The view is 7 characters long, but the NUL at index 2 ends the reading before the letters,
    // so nothing counts as unclean. In the second text the length ends it: 3 of the 5 digits are
    // read.
    EXPECT_DOUBLE_EQ(parse_number(std::string_view("12\0 abc", 7)), 12);
    EXPECT_FALSE(num_flags().not_clean());
    EXPECT_DOUBLE_EQ(parse_number(std::string_view("12345", 3)), 123);
    EXPECT_TRUE(num_flags().valid());
}

// The flag reports a shortened result and not just stars: 1234.6 in 6 columns sets it because a
// decimal was lost. Each call sets it afresh, as the 5 after it shows.
TEST(numbers, overflow_flag_tells_whether_a_fallback_was_needed) {
    format_number(1234.567, 7, dec(2), "0");
    EXPECT_FALSE(num_flags().overflow());
    format_number(1234.567, 6, dec(2), "0");
    EXPECT_TRUE(num_flags().overflow());
    format_number(5, 3, dec(0), "0");
    EXPECT_FALSE(num_flags().overflow());
}

TEST(numbers, formatter_keeps_the_valid_flag_of_the_reading) {
    parse_number("1,500");
    // Rounding to hundreds goes through text, and "1200" read back would count as valid. The flag
    // has to keep speaking of "1,500", the text that was typed.
    format_number(1234, 6, dec(10), "0");  // reads its own text back
    EXPECT_FALSE(num_flags().valid());
}

TEST(numbers, not_clean_survives_the_rounding_read_back) {
    num_flags().set_not_clean(true);
    // Reading "1200" back finds clean text, yet the flag set beforehand has to last until the
    // blanks are decided. If it were lost, six blanks would come before 1200 in this width of 10.
    EXPECT_EQ(format_number(1234, 10, dec(10), "0"), "1200");
}

TEST(numbers, values_that_are_no_numbers_become_stars) {
    // Infinity and NaN have no digits to show, and 1e300 is too long even in thousands. The number
    // of stars equals the width, so width 0 gives an empty text.
    EXPECT_EQ(format_number(HUGE_VAL, 4, dec(0), "0"), "****");
    EXPECT_EQ(format_number(std::nan(""), 3, dec(0), "0"), "***");
    EXPECT_EQ(format_number(1e300, 5, dec(0), "0"), "*****");
    EXPECT_EQ(format_number(5, 0, dec(0), "0"), "");
}

TEST(numbers, huge_text_reads_without_harm) {
    const std::string digits(400, '9');
    // 400 nines are beyond the largest double, about 1.8e308. Whatever the reader makes of them
    // must end as stars.
    EXPECT_EQ(format_number(parse_number(digits), 6, dec(2), "0"), "******");
    // Gathering the digits and dividing by a power of ten at the end would give infinity over
    // infinity, which is NaN. The result has to come out as 1.
    EXPECT_DOUBLE_EQ(parse_number("0." + digits), 1.0);
}

// The zero texts come from the shell block when one is attached.
class zero_text_block : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time from sharing one file.
    std::filesystem::path seg_path = std::filesystem::temp_directory_path() / ("numbers_seg." + std::to_string(getpid()));

    void SetUp() override {
        std::vector<std::uint8_t> seg = test_support::segment_bytes({.directories = false});
        // Entries are 16 bytes apart: index 1 at 16, index 2 at 32, index 3 at 48. The second text
        // in the middle of entry 1 catches a wrong step: with 8 bytes, index 3 would find "n.a.".
        test_support::put_text(seg, shell::off::zero_texts + 16, "N/A");
        test_support::put_text(seg, shell::off::zero_texts + 16 + 8, "n.a.");
        test_support::put_text(seg, shell::off::zero_texts + 32, "ABCDEFGHIJ");  // no NUL: cut at 7
        test_support::put_text(seg, shell::off::zero_texts + 48, "0");
        // If attaching fails, the test body is skipped, but TearDown still runs and removes the
        // file.
        ASSERT_EQ(test_support::attach_segment(seg_path, seg), shell::shell_status::ok);
    }
    void TearDown() override {
        // The block is seen by the whole process, and the test without a shell block requires that
        // none is attached.
        test_support::detach_segment();
        std::filesystem::remove(seg_path);
    }
};

TEST_F(zero_text_block, index_from_type_byte_high_nibble) {
    EXPECT_EQ(console::zero_text(0), "");
    EXPECT_EQ(console::zero_text(1), "N/A");
    EXPECT_EQ(console::zero_text(2), "ABCDEFG");
    EXPECT_EQ(console::zero_text(3), "0");
    // Nothing was stored for index 4; the answer is the plain number, as without a block.
    EXPECT_EQ(console::zero_text(4), "0");
    EXPECT_EQ(format_number(0, 6, dec(0), std::uint8_t{0x05}), "");
    // The high nibble of the type byte is the index: 0x15 picks entry 1. Entry 3 holds "0", so
    // 0x35 shows the number with its decimal, 0.0.
    EXPECT_EQ(format_number(0, 6, dec(0), std::uint8_t{0x15}), "   N/A");
    EXPECT_EQ(format_number(0, 6, dec(1), std::uint8_t{0x35}), "   0.0");
    // A value other than zero ignores the zero text.
    EXPECT_EQ(format_number(7, 6, dec(0), std::uint8_t{0x15}), "     7");
}

TEST(numbers, zero_text_without_shell_block_is_the_number) {
    // Stops here if an earlier test left its block attached, since the results below would then
    // come from that block.
    ASSERT_EQ(shell::block(), nullptr);
    EXPECT_EQ(console::zero_text(0), "0");
    EXPECT_EQ(format_number(0, 4, dec(0), std::uint8_t{0x10}), "   0");
}

}  // namespace
