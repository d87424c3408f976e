// Line tables built from text layout records, and the layout of INIT_TEXT's text.
#include "text_fixture.h"

#include <vector>

using namespace text_test;

namespace {

struct row_want {
    int row, col, width;
};
struct pair_want {
    row_want upper, lower;
};
struct layout_case {
    const char* name;
    form::text_layout layout;
    std::vector<pair_want> pairs;
    int margin;
};

class text_layout : public text_test::text_test {};

TEST_F(text_layout, line_tables_of_layout_records) {
    const std::vector<layout_case> cases = {
        // The upper row floats on the first line; continuation rows are
        // 48 wide and the last pair takes what is left (47, then 0).
        {"legal description", form::text_layouts[9],
         {{{13, 22, 36}, {14, 10, 48}}, {{15, 10, 48}, {16, 10, 48}}, {{17, 10, 47}, {18, 10, 0}}},
         63},
        // Upper-row length equal to the first line: pair 0 has only its
        // lower row, on the first row.
        {"record 8", form::text_layouts[8],
         {{{17, 15, 0}, {17, 15, 25}}, {{18, 15, 50}, {19, 15, 50}}},
         70},
        {"record 38, one pair", form::text_layouts[38], {{{6, 20, 40}, {7, 20, 40}}}, 65},
        {"single-line field", single_line(52, 5, 13), {{{5, 13, 0}, {5, 13, 52}}}, 70},
        {"search prompt", single_line(40, 12, 30), {{{12, 30, 0}, {12, 30, 40}}}, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        addendum::SCREEN_CONVERT(c.layout);
        ASSERT_EQ(addendum::pair_count(), static_cast<int>(c.pairs.size()));
        const auto& table = addendum::line_table();
        for (std::size_t p = 0; p < c.pairs.size(); ++p) {
            SCOPED_TRACE(p);
            const auto& lp = table[p];
            EXPECT_EQ(lp.upper.row, c.pairs[p].upper.row);
            EXPECT_EQ(lp.upper.column, c.pairs[p].upper.col);
            EXPECT_EQ(lp.upper.width, c.pairs[p].upper.width);
            EXPECT_EQ(lp.lower.row, c.pairs[p].lower.row);
            EXPECT_EQ(lp.lower.column, c.pairs[p].lower.col);
            EXPECT_EQ(lp.lower.width, c.pairs[p].lower.width);
            EXPECT_EQ(lp.upper.borrow, 0);
            EXPECT_EQ(lp.lower.overrun, 0);
            EXPECT_EQ(lp.hyphen, 0);
        }
        // The slot after the last pair ends the table.
        EXPECT_EQ(table[c.pairs.size()].upper.width, 0);
        EXPECT_EQ(table[c.pairs.size()].lower.width, 0);
        EXPECT_EQ(addendum::margin_column(), c.margin);
        EXPECT_EQ(addendum::cursor().index, 0);
        EXPECT_EQ(addendum::cursor().pair, 0);
        EXPECT_EQ(addendum::cursor().row, c.pairs[0].upper.width ? c.pairs[0].upper.row : c.pairs[0].lower.row);
    }
}

TEST_F(text_layout, every_record_of_the_form_fits_the_table_and_holds_its_length) {
    for (std::size_t r = 1; r < form::text_layouts.size(); ++r) {
        SCOPED_TRACE(r);
        addendum::SCREEN_CONVERT(form::text_layouts[r]);
        int total = 0;
        for (int p = 0; p < addendum::pair_count(); ++p)
            total += addendum::line_table()[static_cast<std::size_t>(p)].upper.width +
                     addendum::line_table()[static_cast<std::size_t>(p)].lower.width;
        EXPECT_EQ(total, form::text_layouts[r].max_length);
        EXPECT_LE(addendum::pair_count(), addendum::line_slots - 1);
    }
}

TEST_F(text_layout, a_field_beyond_pair_10_ends_the_program) {
    // 10 + 10 pairs of 10: pair 11 would take the slot that ends the table.
    const form::text_layout too_large{230, 0, 0, 10, 5, 0, 5};
    EXPECT_EXIT(addendum::SCREEN_CONVERT(too_large), ::testing::ExitedWithCode(2), "");
    // Pairs 1 to 10 are still fine.
    const form::text_layout largest{110, 0, 0, 10, 5, 0, 5};
    addendum::SCREEN_CONVERT(largest);
    EXPECT_EQ(addendum::pair_count(), 11);
}

TEST_F(text_layout, init_text_refuses_more_than_999_characters) {
    addendum::SCREEN_CONVERT(legal());
    const std::string longest(999, 'x');
    addendum::INIT_TEXT(longest.c_str());
    EXPECT_EQ(addendum::text_length(), 999);
    const std::string too_long(1000, 'x');
    EXPECT_EXIT(addendum::INIT_TEXT(too_long.c_str()), ::testing::ExitedWithCode(2), "");
    addendum::INIT_TEXT(nullptr);
    EXPECT_EQ(addendum::text_length(), 0);
}

TEST_F(text_layout, init_text_flows_a_legal_description_over_its_rows) {
    draw_empty(legal());
    // 35 characters and a space fill the upper row exactly; the next words
    // go to the lower row at the continuation column.
    const std::string text = std::string(35, 'a') + " Lot 12 Block 4";
    addendum::INIT_TEXT(text.c_str());
    EXPECT_EQ(row_text(13, 22, 35), std::string(35, 'a'));
    EXPECT_EQ(attr_at(13, 22), colour(7));
    EXPECT_EQ(row_text(14, 10, 15), "Lot 12 Block 4_");
    EXPECT_EQ(attr_at(14, 24), colour(6));
    EXPECT_EQ(ch_at(14, 57), '_');
    EXPECT_EQ(ch_at(15, 10), '_');
    EXPECT_EQ(addendum::cursor().index, 0);
    EXPECT_EQ(addendum::cursor().row, 13);
    EXPECT_EQ(addendum::cursor().col, 22);
}

TEST_F(text_layout, a_word_crossing_the_upper_row_end_borrows_from_the_lower_row) {
    draw_empty(legal());
    // "word" runs from column 57 to 60 and its space to 61: four columns past
    // the upper row's end (58), which the lower row gives up.
    const std::string text = std::string(34, 'a') + " word next";
    addendum::INIT_TEXT(text.c_str());
    EXPECT_EQ(row_text(13, 57, 4), "word");
    EXPECT_EQ(addendum::line_table()[0].upper.borrow, 4);
    EXPECT_EQ(row_text(14, 10, 5), "next_");
    EXPECT_EQ(ch_at(14, 53), '_');
    EXPECT_EQ(ch_at(14, 54), ' ');
    EXPECT_EQ(attr_at(14, 54), colour(11));
}

TEST_F(text_layout, a_word_past_the_margin_column_is_cut_with_a_displayed_hyphen) {
    draw_empty(legal());
    const std::string text = std::string(34, 'a') + " abcdefghij";
    addendum::INIT_TEXT(text.c_str());
    // The margin column is 63: "abcdef" stands in 57..62, the hyphen at 63.
    EXPECT_EQ(row_text(13, 57, 7), "abcdef-");
    EXPECT_EQ(attr_at(13, 63), colour(6));
    EXPECT_EQ(addendum::line_table()[0].hyphen, 1);
    EXPECT_EQ(row_text(14, 10, 5), "ghij_");
    EXPECT_EQ(std::string(addendum::text_buffer()), text);  // the hyphen is not stored
}

TEST_F(text_layout, text_past_the_last_row_stays_in_the_buffer) {
    const form::text_layout five = single_line(5, 3, 10);
    draw_empty(five);
    addendum::INIT_TEXT("ab cdefg");
    // "cdefg" does not fit after "ab " and has nowhere to go.
    EXPECT_EQ(row_text(3, 10, 6), "ab __ ");
    EXPECT_EQ(addendum::text_length(), 8);
}

}  // namespace
