// Text helpers: ASCII-only case and class tests (CP437 bytes above 127 stay as they are), trimming and cutting.
#include <gtest/gtest.h>

#include <string>

#include "console/text.h"

namespace {

TEST(text, case_changes_only_ascii_letters) {
    // The signs next to the letter ranges are in the text on purpose: '@' is the code before 'A',
    // '[' follows 'Z' and '{' follows 'z'. An off-by-one range test would change one of them.
    std::string s = "Elm St. 12 \x84\x8E{z}@[a]";
    console::to_upper(s);
    EXPECT_EQ(s, "ELM ST. 12 \x84\x8E{Z}@[A]");
    // Lowering starts from the upper-case result, so the "E" and "S" of the first text end up
    // small as well.
    console::to_lower(s);
    EXPECT_EQ(s, "elm st. 12 \x84\x8E{z}@[a]");
}

TEST(text, character_classes_at_their_edges) {
    struct cls_case {
        char c;
        bool printable, letter, digit, ascii, blank;
    };
    // The rows sit on both sides of the range ends: 0x1F and 0x7F lie just outside the printable
    // range from 0x20 to 0x7E. Tab and line feed are blank without being printable, while carriage
    // return is neither.
    const cls_case cases[] = {
        {' ', true, false, false, true, true},     {'~', true, false, false, true, false},
        {'\x1F', false, false, false, true, false}, {'\x7F', false, false, false, true, false},
        {'@', true, false, false, true, false},    {'A', true, true, false, true, false},
        {'Z', true, true, false, true, false},     {'[', true, false, false, true, false},
        {'`', true, false, false, true, false},    {'a', true, true, false, true, false},
        {'z', true, true, false, true, false},     {'{', true, false, false, true, false},
        {'0', true, false, true, true, false},     {'9', true, false, true, true, false},
        {'/', true, false, false, true, false},    {':', true, false, false, true, false},
        {'\t', false, false, false, true, true},   {'\n', false, false, false, true, true},
        {'\r', false, false, false, true, false},  {'\x80', false, false, false, false, false},
        {'\xFF', false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The detour through unsigned char makes the trace show 128 for '\x80' also where char is
        // signed.
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(c.c)));
        EXPECT_EQ(console::is_printable(c.c), c.printable);
        EXPECT_EQ(console::is_letter(c.c), c.letter);
        EXPECT_EQ(console::is_digit(c.c), c.digit);
        EXPECT_EQ(console::is_ascii(c.c), c.ascii);
        EXPECT_EQ(console::is_blank(c.c), c.blank);
    }
}

TEST(text, skip_and_trim_blanks) {
    EXPECT_EQ(console::skip_blanks(" \t\n x y "), "x y ");
    EXPECT_EQ(console::skip_blanks("\rx"), "\rx");  // CR is no leading blank
    EXPECT_EQ(console::skip_blanks("   "), "");
    // The leading blank stays. A carriage return goes at this end, although skip_blanks keeps one
    // at the front.
    std::string s = " x y \t\r\n ";
    console::trim_right(s);
    EXPECT_EQ(s, " x y");
    s = "\r\n";
    console::trim_right(s);
    EXPECT_EQ(s, "");
}

TEST(text, cut_extension_at_the_first_point) {
    std::string s = "ELM12.ERC";
    console::cut_extension(s);
    EXPECT_EQ(s, "ELM12");
    // The cut is at the first point of the whole string, so a point in a directory name takes the
    // file name away too.
    s = "C:\\APPR.X\\ELM.ERC";
    console::cut_extension(s);
    EXPECT_EQ(s, "C:\\APPR");
    s = "NOEXT";
    console::cut_extension(s);
    EXPECT_EQ(s, "NOEXT");
}

TEST(text, copy_far_text_stops_at_nul_or_the_field_end) {
    // Two bytes come before the NUL, so the 'X' behind it is not copied. In the second field no
    // NUL comes within the limit of 3, and 'D' stays out.
    const std::uint8_t field[] = {'C', ':', 0, 'X'};
    EXPECT_EQ(console::copy_far_text(field, 3), "C:");
    const std::uint8_t full[] = {'A', 'B', 'C', 'D'};
    EXPECT_EQ(console::copy_far_text(full, 3), "ABC");
    EXPECT_EQ(console::copy_far_text(nullptr, 5), "");
}

}  // namespace
