// Page drawing: labels, prompts, empty underlines with their pair markers, values, grid pages and bad field types.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "form/draw.h"
#include "form/pages.h"
#include "form/screens.h"
#include "ui_fixture.h"

namespace {

using ui_test::ui_files;

// Records what the page hook was called with, so a test can check that drawing a page ran it and
// with which page and letter.
class draw_page_test : public ui_files {
protected:
    int hook_page = -1;
    char hook_letter = 0;

    // Fixtures derived from this one must call it from their own SetUp, or they lose the report
    // name and the hook.
    void SetUp() override {
        ui_files::SetUp();
        form::report().report_name = "ELM12.ERC";
        form::services().run_page_hooks = [this](int page, char letter) {
            hook_page = page;
            hook_letter = letter;
        };
    }

    // Checks count cells from col and then the cell after them, so a line that is too long fails
    // just like one that is too short. With column 10 and count 47, column 57 must not be an
    // underline.
    void expect_underline(int row, int col, int count) {
        for (int c = col; c < col + count; ++c) {
            EXPECT_EQ(ch(row, c), '_') << "row " << row << " col " << c;
            EXPECT_EQ(attr(row, c), colour(6)) << "row " << row << " col " << c;
        }
        EXPECT_NE(ch(row, col + count), '_') << "row " << row << " runs past " << col + count - 1;
    }
};

TEST_F(draw_page_test, subject_page_shows_labels_prompts_and_empty_fields) {
    const int page = form::find_page('A', 0);
    // The screen data is read before drawing, and the test stops if that fails, since everything
    // below depends on it.
    ASSERT_TRUE(form::read_screen(form::screen_of_page(page)));
    form::draw_page(page);

    EXPECT_EQ(text(0, 11, 58), form::form_title);
    EXPECT_EQ(attr(0, 11), colour(0));
    EXPECT_EQ(text(1, 26, 27), "*** Subject Information ***");
    EXPECT_EQ(text(6, 30, 6), "tenant");
    EXPECT_EQ(attr(6, 30), colour(1));

    EXPECT_EQ(text(5, 2, 10), "Homeowner:");
    EXPECT_EQ(attr(5, 2), colour(4));
    EXPECT_EQ(text(13, 2, 18), "Legal Description:");
    EXPECT_EQ(attr(13, 2), colour(4));

    // Report name without its extension, ending at column 79.
    EXPECT_EQ(text(0, 75, 5), "ELM12");
    // The five letters fill columns 75 to 79, so the blank at 74 shows that nothing else was drawn
    // in front of them.
    EXPECT_EQ(attr(0, 75), colour(5));
    EXPECT_EQ(ch(0, 74), ' ');

    expect_underline(5, 13, 52);
    // The occupant group: head and both options.
    for (int col : {14, 28, 39}) {
        EXPECT_EQ(ch(6, col), '_');
        EXPECT_EQ(attr(6, col), colour(6));
    }

    // This is the index of the last field the cursor can stop on, counted from zero, so it can be
    // well below the field count of 14.
    EXPECT_EQ(form::nav().last_editable, 10);
    EXPECT_EQ(form::nav().field_count, 14);
    // The hook gets the page number counted from 1, although find_page was asked for page 0.
    EXPECT_EQ(hook_page, 1);
    EXPECT_EQ(hook_letter, 'A');
}

TEST_F(draw_page_test, legal_description_marks_its_continuation_rows) {
    // Layout 9: 227 characters, first row 13 from column 22, first line 84
    // with 36 on the upper row, continuation rows of 48 from column 10.
    form::draw_page(form::find_page('A', 0));
    // The first row runs from column 22 to 57, and the rows of 48 from column 10 end at 57 as
    // well.
    expect_underline(13, 22, 36);
    struct row_case {
        int row;
        char marker;
        int count;
    };
    // The markers alternate, starting with '+' on the second row. The last row takes what remains
    // of the length: 227 - 36 - 3 * 48 = 47. Row 18 must then have neither marker nor underline.
    for (const row_case& r : {row_case{14, '+', 48}, row_case{15, '-', 48}, row_case{16, '+', 48}, row_case{17, '-', 47}}) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(ch(r.row, 9), r.marker);
        EXPECT_EQ(attr(r.row, 9), colour(6));
        expect_underline(r.row, 10, r.count);
    }
    EXPECT_NE(ch(18, 9), '-');
    EXPECT_NE(ch(18, 10), '_');
}

TEST_F(draw_page_test, grid_page_draws_no_prompts) {
    form::nav().comparable_column = 1;
    const int page = form::find_page('T', 0);
    form::draw_page(page);
    EXPECT_NE(text(1, 0, 80).find("Market Data Analysis"), std::string::npos);
    for (int c = 0; c < 80; ++c) EXPECT_NE(ch(23, c), '*') << "a grid prompt was drawn at column " << c;
    // No field of the page drew its prompt in colour 4.
    for (const auto& f : form::page_at(page).fields) {
        // A field without a prompt would compare an empty string with itself and fail the check
        // for no reason.
        if (!f.prompt || !f.prompt[0]) continue;
        const std::size_t n = std::strlen(f.prompt);
        // A prompt that would run past column 79 is compared only as far as the screen goes, so
        // both strings are cut at 80 minus its starting column.
        EXPECT_NE(text(f.prompt_row, f.prompt_column, std::min<std::size_t>(n, 80 - f.prompt_column)),
                  std::string(f.prompt).substr(0, 80 - f.prompt_column))
            << f.prompt;
    }
    EXPECT_EQ(hook_letter, 'T');
}

// A small page of its own: every type class, values, and a bad type.
class field_list_test : public draw_page_test {
protected:
    std::vector<std::string> buffers;
    std::vector<form::field_record> fields;

    // Returns a pointer that the records keep, so the string must not move afterwards. The reserve
    // of 16 in SetUp stops the vector from reallocating, which limits a test to 16 values; the 64
    // gives each string room to be written to.
    char* value(const std::string& v) {
        buffers.push_back(v);
        buffers.back().reserve(64);
        return buffers.back().data();
    }
    void SetUp() override {
        draw_page_test::SetUp();
        buffers.reserve(16);
    }
};

// A bad type in the middle of the list must not stop the drawing: the fields before and after it
// still get their prompts and underlines.
TEST_F(field_list_test, bad_type_is_reported_and_the_other_fields_drawn) {
    fields = {
        {3, 2, "First:", 0x00, 3, 10, 5, 0x06, 0},
        {4, 2, "Broken:", 0x0B, 4, 10, 5, 0x06, 0},
        {5, 2, "Also:", 0x0E, 5, 10, 5, 0x06, 0},
        {6, 2, "Last:", 0x00, 6, 10, 4, 0x06, 0},
    };
    // The message is written at the cursor, so it is parked on row 20, away from the fields. Each
    // message is 28 characters long, so the second one, for the second bad type, starts at column
    // 28.
    console::set_cursor(20, 0);
    form::draw_fields({}, fields, false);
    EXPECT_EQ(text(20, 0, 28), "Error - draw_page/ftype bad.");
    EXPECT_EQ(text(20, 28, 28), "Error - draw_page/ftype bad.");
    EXPECT_EQ(text(3, 2, 6), "First:");
    expect_underline(3, 10, 5);
    EXPECT_EQ(text(6, 2, 5), "Last:");
    expect_underline(6, 10, 4);
    EXPECT_EQ(ch(4, 10), ' ');
    EXPECT_EQ(form::nav().last_editable, 3);
}

TEST_F(field_list_test, values_by_type) {
    std::vector<form::field_record*> drawn;
    form::services().draw_text_value = [&](form::field_record& f) { drawn.push_back(&f); };
    fields = {
        {0, 0, "", 0x00, 3, 10, 8, 0x06, 0},           // 0 text with a value
        {0, 0, "", 0x05, 4, 10, 8, 0x06, 0},           // 1 empty number
        {0, 0, "", 0x01, 5, 10, 1, 0x06, 0},           // 2 check, marked
        {0, 0, "", 0x02, 6, 10, 1, 0x06, 2},           // 3 choice head, empty
        {0, 0, "", 0x04, 6, 20, 1, 0x06, 0},           // 4 option, marked
        {0, 0, "", 0x04, 6, 30, 1, 0x06, 0},           // 5 option, empty
        {0, 0, "", 0x16, 7, 10, 6, 0x0C, 0},           // 6 computed number, colour 12
        {0, 0, "", 0x0F, 8, 10, 5, 0x06, 0},           // 7 hidden
        {0, 0, "", 0x03, 9, 10, 19, 0x06, 3},          // 8 choice head holding a comment
        {0, 0, "", 0x04, 9, 16, 1, 0x06, 0},           // 9
        {0, 0, "", 0x04, 9, 22, 1, 0x06, 0},           // 10
        {0, 0, "", 0x04, 9, 28, 1, 0x06, 0},           // 11 marked, but covered by the comment
    };
    // Values are attached after the list is assigned, since the assignment would replace them. The
    // records left out here keep a null value, and the option at index 5 is drawn as empty for
    // that reason.
    fields[0].value = value("Elm");
    fields[1].value = value("");
    fields[2].value = value("X");
    fields[3].value = value("");
    fields[4].value = value("X");
    fields[6].value = value("  12.5");
    fields[8].value = value("Good area");
    fields[11].value = value("X");
    form::draw_fields({}, fields, false);

    ASSERT_EQ(drawn.size(), 1u);  // only the text field that has a value
    EXPECT_EQ(drawn[0], &fields[0]);
    EXPECT_EQ(ch(3, 10), '_');  // the underline is drawn first
    EXPECT_EQ(ch(4, 10), '_');
    EXPECT_EQ(ch(5, 10), 'X');
    // Marks appear in colour 7 although the record says 6; the computed number below keeps the
    // colour 12 of its own record.
    EXPECT_EQ(attr(5, 10), colour(7));
    EXPECT_EQ(ch(6, 10), '_');
    EXPECT_EQ(ch(6, 20), 'X');
    EXPECT_EQ(attr(6, 20), colour(7));
    EXPECT_EQ(ch(6, 30), '_');
    EXPECT_EQ(text(7, 10, 6), "  12.5");
    EXPECT_EQ(attr(7, 10), colour(12));
    EXPECT_EQ(ch(8, 10), ' ');
    EXPECT_EQ(text(9, 10, 9), "Good area");
    EXPECT_EQ(attr(9, 10), colour(7));
    // The comment fills 9 of the 19 columns, 10 to 18, and underlines fill the rest up to 28. The
    // marked option at column 28 must show an underline, not its X, because the comment covers it.
    for (int c = 19; c <= 28; ++c) EXPECT_EQ(ch(9, c), '_') << c;
    EXPECT_EQ(ch(9, 29), ' ');
    // Index 8 is the head with the comment; the three options after it do not count as stops of
    // their own.
    EXPECT_EQ(form::nav().last_editable, 8);
}

TEST_F(field_list_test, draw_field_redraws_one_value) {
    fields = {{0, 0, "", 0x07, 3, 10, 6, 0x03, 0}};
    fields[0].value = value("ABC");
    form::draw_field(fields[0]);
    // Three characters in a field of length 6 leave three underlines, drawn in the field's own
    // colour 3.
    EXPECT_EQ(text(3, 10, 6), "ABC___");
    EXPECT_EQ(attr(3, 13), colour(3));
}

}  // namespace
