/*
 * Checks the text, cursor, scroll and box routines cell by cell on a headless screen of 25 rows by
 * 80 columns. The fixture fills the screen before a test; where untouched cells matter, the test
 * copies the screen, draws, and compares the set of changed cells with the expected one. Two
 * cursor positions are kept apart: the one in memory, where character output goes, and the
 * hardware cursor of the host. Colours follow the built-in scheme except while an attached_block
 * is alive, which supplies a shell segment and detaches it at the end of its scope.
 */
#include "console/colours.h"
#include "console/screen.h"
#include "headless_console.h"
#include "host/terminal.h"
#include "shell/block.h"
#include "shell/segment.h"
#include "support/segment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <unistd.h>
#include <string>

using namespace console_test;

namespace {

class screen_test : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_headless();
        fill_screen();
    }
};

// Cell number in row order, the form in which changed_cells reports. A screen copy has two bytes
// per cell with the character first, so its index is twice this.
constexpr int at(int row, int col) { return row * 80 + col; }

TEST_F(screen_test, put_text_wraps_past_column_79_and_stops_at_the_buffer_end) {
    const auto before = screen_copy();
    console::put_text(3, 78, "ABC", 4);
    EXPECT_EQ(ch_at(3, 78), 'A');
    EXPECT_EQ(ch_at(3, 79), 'B');
    EXPECT_EQ(ch_at(4, 0), 'C');
    EXPECT_EQ(attr_at(4, 0), console::colour_attr(4));

    // Three cells are left from column 77 of the last row. The rest of the text is dropped and
    // does not go on at row 0, as the complete list of changed cells shows.
    console::put_text(24, 77, "WXYZ-more-text", 4);
    EXPECT_EQ(row_text(24, 77, 3), "WXY");
    EXPECT_EQ(changed_cells(before), (std::vector<int>{at(3, 78), at(3, 79), at(4, 0), at(24, 77), at(24, 78), at(24, 79)}));
}

TEST_F(screen_test, null_and_empty_texts_write_nothing) {
    const auto before = screen_copy();
    console::put_text(5, 5, static_cast<const char*>(nullptr), 4);
    console::put_text(5, 5, "", 4);
    console::put_text_n(5, 5, nullptr, 4, 10);
    // A count of 0 writes nothing; it does not stand for the whole text.
    console::put_text_n(5, 5, "abc", 4, 0);
    EXPECT_TRUE(changed_cells(before).empty());
}

TEST_F(screen_test, cr_and_lf_skip_a_cell_each_and_go_to_the_teletype) {
    // Puts the hardware cursor far from row 2, so that its later position can only come from the
    // teletype and not from where the text was drawn.
    console::set_cursor(10, 30);
    const auto before = screen_copy();
    console::put_text(2, 0, "A\r\nB", 9);
    EXPECT_EQ(ch_at(2, 0), 'A');
    EXPECT_EQ(ch_at(2, 3), 'B');
    // The two cells in between keep what they had.
    EXPECT_EQ(ch_at(2, 1), before[at(2, 1) * 2]);
    EXPECT_EQ(ch_at(2, 2), before[at(2, 2) * 2]);
    // The teletype carried out CR then LF at the hardware cursor.
    int row = -1, col = -1;
    host::get_hw_cursor(row, col);
    EXPECT_EQ(row, 11);
    EXPECT_EQ(col, 0);
}

TEST_F(screen_test, text_family_positions) {
    console::put_text_centred(1, "ABCD", 5);  // (80-4)/2
    EXPECT_EQ(row_text(1, 38, 4), "ABCD");
    console::put_text_n(2, 10, "abcdef", 5, 3);
    // The fourth character is compared with itself, so this line checks the first three. The next
    // one shows that the count of 3 stopped before 'd'.
    EXPECT_EQ(row_text(2, 10, 4), std::string("abc") + static_cast<char>(ch_at(2, 13)));
    EXPECT_NE(ch_at(2, 13), 'd');
    console::put_char_at(3, 7, 'Q', 7);
    EXPECT_EQ(ch_at(3, 7), 'Q');
    EXPECT_EQ(attr_at(3, 7), console::colour_attr(7));
    console::print_at(4, 2, 9, "%s=%05d", "n", 42);
    EXPECT_EQ(row_text(4, 2, 7), "n=00042");
}

TEST_F(screen_test, print_at_cuts_an_overlong_result) {
    // More than the 2000 cells of the screen. The result may be cut, but not so short that the
    // screen is left partly unfilled.
    const std::string huge(5000, 'x');
    console::print_at(0, 0, 9, "%s", huge.c_str());
    for (int r = 0; r < 25; ++r) EXPECT_EQ(row_text(r, 0, 80), std::string(80, 'x'));
}

TEST_F(screen_test, cursor_character_operations) {
    console::set_cursor_memory(6, 10);
    console::put_char('x', 7);
    console::put_minus();
    console::put_plus();
    EXPECT_EQ(row_text(6, 10, 3), "x-+");
    EXPECT_EQ(attr_at(6, 11), console::colour_attr(6));
    // Three characters moved the position in memory from column 10 to 13. repeat_char and
    // draw_underline below draw from column 13 without moving it.
    EXPECT_EQ(console::get_cursor_memory().col, 13);

    console::repeat_char(4, '*', 5);
    EXPECT_EQ(row_text(6, 13, 4), "****");
    EXPECT_EQ(console::get_cursor_memory().col, 13);

    const auto before = screen_copy();
    console::draw_underline(0);
    console::draw_underline(-3);
    EXPECT_TRUE(changed_cells(before).empty());
    console::draw_underline(2);
    // The underline of 2 replaces the first two of the four stars.
    EXPECT_EQ(row_text(6, 13, 3), "__*");
    EXPECT_EQ(attr_at(6, 13), console::colour_attr(6));
}

TEST_F(screen_test, set_cursor_moves_hardware_and_memory_read_cursor_copies_back) {
    console::set_cursor(7, 8);
    int row = 0, col = 0;
    host::get_hw_cursor(row, col);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(col, 8);
    // Changes the position in memory alone, so the two now differ. read_cursor then overwrites 1,
    // 2 with the hardware position 7, 8.
    console::set_cursor_memory(1, 2);
    host::get_hw_cursor(row, col);
    EXPECT_EQ(row, 7);
    console::read_cursor();
    EXPECT_EQ(console::get_cursor_memory().row, 7);
    EXPECT_EQ(console::get_cursor_memory().col, 8);
}

TEST_F(screen_test, cursor_shapes) {
    console::cursor_hide();
    EXPECT_EQ(host::hw_cursor_kind(), host::cursor_kind::hidden);
    console::cursor_normal();
    EXPECT_EQ(host::hw_cursor_kind(), host::cursor_kind::line);
    console::cursor_shape(0, 7);
    EXPECT_EQ(host::hw_cursor_kind(), host::cursor_kind::block);
}

// Gives each row its own letter, 'A' for row 0 up to 'Y' for row 24, so that a moved row can be
// recognised. Attributes are not touched.
void fill_rows_with_row_letters() {
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) host::cell(r, c)[0] = static_cast<std::uint8_t>('A' + r);
}

TEST_F(screen_test, scroll_area_up_down_and_blank) {
    struct scroll_case {
        int lines;
        const char* rows;  // letters of rows 2..6 inside columns 10..12 afterwards; '.' = blank
    };
    const scroll_case cases[] = {
        {1, "DEFG."}, {2, "EFG.."}, {-1, ".CDEF"}, {-3, "...CD"}, {0, "....."}, {5, "....."}, {-9, "....."},
    };
    for (const auto& c : cases) {
        fill_rows_with_row_letters();
        // The area is given as left, top, right, bottom, so rows 2 to 6 start out as CDEFG. A
        // positive count moves them up: 2 gives EFG and two blank rows. A negative one moves them
        // down: -3 gives three blank rows and CD. 0, or a count of at least the height of 5,
        // blanks the whole area.
        console::scroll_area({10, 2, 12, 6}, c.lines, 0x2A);
        for (int r = 2; r <= 6; ++r) {
            const char want = c.rows[r - 2];
            for (int col = 10; col <= 12; ++col) {
                if (want == '.') {
                    EXPECT_EQ(ch_at(r, col), ' ') << "lines " << c.lines << " row " << r;
                    EXPECT_EQ(attr_at(r, col), 0x2A);
                } else {
                    EXPECT_EQ(ch_at(r, col), want) << "lines " << c.lines << " row " << r;
                }
            }
            // Outside the area nothing moves.
            EXPECT_EQ(ch_at(r, 9), 'A' + r);
            EXPECT_EQ(ch_at(r, 13), 'A' + r);
        }
        // The rows just above and below the area must keep their letters as well.
        EXPECT_EQ(ch_at(1, 11), 'B');
        EXPECT_EQ(ch_at(7, 11), 'H');
    }
}

TEST_F(screen_test, clear_screen_blanks_everything_and_homes_the_cursor) {
    console::set_cursor(12, 12);
    console::clear_screen(11);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) {
            // ASSERT ends the test at the first wrong cell, which avoids up to 2000 reports of the
            // same failure.
            ASSERT_EQ(ch_at(r, c), ' ');
            ASSERT_EQ(attr_at(r, c), console::colour_attr(11));
        }
    int row = -1, col = -1;
    host::get_hw_cursor(row, col);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(console::get_cursor_memory().row, 0);
}

TEST_F(screen_test, frame_characters_and_the_all_zero_frame) {
    auto before = screen_copy();
    // Four zeros mean no frame at all, not a frame of one cell in the top left corner.
    console::draw_frame(0, 0, 0, 0);
    EXPECT_TRUE(changed_cells(before).empty());

    // The order here is top, left, bottom, right, while draw_box takes left, top, right, bottom.
    // Swapping them by mistake compiles without complaint. The expected codes are the single line
    // characters of code page 437.
    console::draw_frame(2, 3, 5, 9);
    EXPECT_EQ(ch_at(2, 3), 218);
    EXPECT_EQ(ch_at(2, 9), 191);
    EXPECT_EQ(ch_at(5, 3), 192);
    EXPECT_EQ(ch_at(5, 9), 217);
    for (int c = 4; c <= 8; ++c) {
        EXPECT_EQ(ch_at(2, c), 196);
        EXPECT_EQ(ch_at(5, c), 196);
    }
    for (int r = 3; r <= 4; ++r) {
        EXPECT_EQ(ch_at(r, 3), 179);
        EXPECT_EQ(ch_at(r, 9), 179);
    }
    EXPECT_EQ(attr_at(3, 9), console::colour_attr(3));
    // Two rows of 7 cells and two sides of 2 make 18, so the inside of the frame was left alone.
    EXPECT_EQ(changed_cells(before).size(), 2u * 7 + 2u * 2);
}

TEST_F(screen_test, separators_in_both_directions) {
    const auto before = screen_copy();
    console::draw_separator(4, 10, 1, 5);
    // The ends are tee pieces, 195 and 180 across and 194 and 193 down, so that a separator joins
    // the sides of a frame it touches.
    EXPECT_EQ(ch_at(4, 10), 195);
    for (int c = 11; c <= 14; ++c) EXPECT_EQ(ch_at(4, c), 196);
    EXPECT_EQ(ch_at(4, 15), 180);

    console::draw_separator(8, 40, 0, 5);
    EXPECT_EQ(ch_at(8, 40), 194);
    for (int r = 9; r <= 11; ++r) EXPECT_EQ(ch_at(r, 40), 179);
    EXPECT_EQ(ch_at(12, 40), 193);

    console::draw_separator(8, 50, 2, 3);  // any direction but 1 is vertical
    EXPECT_EQ(ch_at(8, 50), 194);
    EXPECT_EQ(ch_at(9, 50), 179);
    EXPECT_EQ(ch_at(10, 50), 193);

    // Horizontal spans length + 1 cells, vertical exactly length.
    EXPECT_EQ(changed_cells(before).size(), 6u + 5u + 3u);
    EXPECT_EQ(attr_at(10, 50), console::colour_attr(3));
}

TEST_F(screen_test, shadow_attribute_swaps_nibbles_and_clears_blink) {
    const unsigned a = console::colour_attr(3);
    // The swap moves bit 3, the bright bit of the foreground, into bit 7, where it would mean
    // blinking. The mask removes it, together with the bits that the left shift pushes above the
    // byte.
    EXPECT_EQ(console::shadow_attr(), ((a >> 4) | (a << 4)) & 0x7F);
    // 19 and 3 have the same low 4 bits and so give the same colour.
    EXPECT_EQ(console::default_colour_attr(3 + 16), console::default_colour_attr(3));
}

// shadow says whether the box has room for one: a free row below and a free column to the right.
// Bottom 24 or right 79 rules it out completely, not just on that side; right 78 with bottom 23
// still fits.
struct box_case {
    int left, top, right, bottom;
    bool shadow;
};

TEST_F(screen_test, draw_box_shadow_only_inside_the_screen_edges) {
    const box_case cases[] = {
        {10, 5, 30, 12, true}, {10, 5, 30, 24, false}, {50, 5, 79, 12, false}, {0, 0, 78, 23, true},
    };
    for (const auto& b : cases) {
        fill_screen();
        const auto before = screen_copy();
        console::draw_box(b.left, b.top, b.right, b.bottom, "", 11);
        std::set<int> expect;
        for (int r = b.top; r <= b.bottom; ++r)
            for (int c = b.left; c <= b.right; ++c) expect.insert(at(r, c));
        if (b.shadow) {
            // The shadow is offset by one cell: the lower strip starts one column in from the left
            // edge, and the right strip one row below the top. The right strip also covers the
            // corner where they meet.
            for (int c = b.left + 1; c <= b.right; ++c) expect.insert(at(b.bottom + 1, c));
            for (int r = b.top + 1; r <= b.bottom + 1; ++r) expect.insert(at(r, b.right + 1));
        }
        const auto changed = changed_cells(before);
        EXPECT_EQ(std::set<int>(changed.begin(), changed.end()), expect) << b.left << "," << b.top;
        if (b.shadow) {
            EXPECT_EQ(ch_at(b.bottom + 1, b.right + 1), ' ');
            EXPECT_EQ(attr_at(b.bottom + 1, b.right + 1), console::shadow_attr());
            EXPECT_EQ(attr_at(b.bottom + 1, b.left + 1), console::shadow_attr());
            EXPECT_EQ(attr_at(b.top + 1, b.right + 1), console::shadow_attr());
        }
        // Inside: blanked with the box colour.
        EXPECT_EQ(ch_at(b.top + 1, b.left + 1), ' ');
        EXPECT_EQ(attr_at(b.top + 1, b.left + 1), console::colour_attr(11));
        EXPECT_EQ(ch_at(b.top, b.left), 218);
    }
}

TEST_F(screen_test, draw_box_title_is_centred_in_colour_0) {
    console::draw_box(10, 5, 30, 12, "Help", 11);
    // 10 + (30 - 4 - 10 + 1) / 2 = 18
    EXPECT_EQ(row_text(6, 18, 4), "Help");
    // The title is on the first row inside the frame, not on the border, and has a colour of its
    // own, different from the 11 of the box.
    EXPECT_EQ(attr_at(6, 18), console::colour_attr(0));
    EXPECT_EQ(ch_at(6, 17), ' ');
}

// A shell segment of our own for the tests that need the shell block's
// colours and cursor lines; detached again afterwards, so the other tests
// see the built-in scheme.
class attached_block {
public:
    attached_block() {
        // mkstemp replaces the X characters and creates the file, which makes the name unique.
        // Just the name is needed, so the descriptor is closed.
        char tmpl[] = "/tmp/erc_seg_XXXXXX";
        const int fd = mkstemp(tmpl);
        path_ = tmpl;
        close(fd);
        test_support::colour_table colours;
        // Entries 0 to 15 get distinct values from 0x80 to 0xE9, so an attribute tells which entry
        // was read. They all have bit 7 set, unlike a shadow attribute.
        for (std::size_t n = 0; n < colours.size(); ++n) colours[n] = static_cast<std::uint8_t>(0x80 + n * 7);
        // ASSERT cannot be used in a constructor, so a failed attach does not stop the test. The
        // check for a null block after construction does that.
        EXPECT_EQ(test_support::attach_segment(
                      path_, test_support::segment_bytes({.directories = false, .form_ext = false, .colours = colours})),
                  shell::shell_status::ok);
    }
    ~attached_block() {
        test_support::detach_segment();
        std::remove(path_.c_str());
    }

private:
    std::string path_;
};

TEST_F(screen_test, colours_and_cursor_lines_come_from_the_shell_block) {
    EXPECT_EQ(console::colour_attr(9), console::default_colour_attr(9));
    {
        // The inner scope ends the block's life before the test does, so the return to the
        // built-in colours can be checked after it.
        attached_block block;
        ASSERT_NE(shell::block(), nullptr);
        for (int n = 0; n < 16; ++n) EXPECT_EQ(console::colour_attr(n), 0x80 + n * 7);
        EXPECT_EQ(console::colour_attr(0x13), 0x80 + 3 * 7);  // only the low 4 bits count
        // 0x95: nibbles swapped 0x59, blink bit cleared.
        EXPECT_EQ(console::shadow_attr(), 0x59);
        console::put_text(0, 0, "c", 12);
        EXPECT_EQ(attr_at(0, 0), 0x80 + 12 * 7);

        struct lines_case {
            int top, bottom;
            host::cursor_kind kind;
        };
        const lines_case cases[] = {
            {6, 7, host::cursor_kind::line},
            {0, 13, host::cursor_kind::block},
            {7, 6, host::cursor_kind::block},  // reversed lines: the full 0-7 block
            {15, 0, host::cursor_kind::block},
        };
        for (const auto& c : cases) {
            shell::set_block_byte(shell::off::cursor_top, static_cast<std::uint8_t>(c.top));
            shell::set_block_byte(shell::off::cursor_bottom, static_cast<std::uint8_t>(c.bottom));
            // Without this, a cursor_from_shell that did nothing would pass the later block cases
            // with the shape of the case before.
            console::cursor_hide();
            console::cursor_from_shell();
            EXPECT_EQ(host::hw_cursor_kind(), c.kind) << c.top << "-" << c.bottom;
        }
    }
    EXPECT_EQ(console::colour_attr(9), console::default_colour_attr(9));
    console::cursor_hide();
    // With the block gone there are no cursor lines to read, and the normal line cursor is used.
    console::cursor_from_shell();
    EXPECT_EQ(host::hw_cursor_kind(), host::cursor_kind::line);
}

}  // namespace
