// Page lookup in the current section, key lists, comparable columns and value buffers.
#include <gtest/gtest.h>

#include <cstring>

#include "form/model.h"
#include "form/screens.h"

namespace {

// The current section is shared by the whole program, so it is set back to 0 after each test that
// changes it. Otherwise later tests would look up their pages in the wrong section.
class CurrentSection : public ::testing::Test {
protected:
    void TearDown() override { form::select_section(0); }
};

// in_list gives the position counted from 1, so 0 can mean "not in the list". Case matters: 'y' is
// third in "YNyn". The long list lacks N and Y, which makes Z number 24. The whole key code is
// compared: 0x3B31 has the low byte of '1' but does not match, and key 0 does not match the end of
// the text.
TEST(InList, PositionsFromOne) {
    const struct {
        int key;
        std::string_view list;
        int position;
    } cases[] = {
        {'1', "1234", 1}, {'4', "1234", 4}, {'5', "1234", 0}, {'y', "YNyn", 3},
        {' ', " 0123456789A", 1}, {'A', "ABCDEFGHIJKLMOPQRSTUVWXZ", 1},
        {'N', "ABCDEFGHIJKLMOPQRSTUVWXZ", 0}, {'Z', "ABCDEFGHIJKLMOPQRSTUVWXZ", 24},
        {0, "YNyn", 0}, {0x3B00, "YNyn", 0}, {0x3B31, "1234", 0}, {'1', "", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(form::in_list(c.key, c.list), c.position) << c.key << " in " << c.list;
}

TEST_F(CurrentSection, FindPageCountsFromTheScreensFirstPage) {
    form::select_section(0);
    EXPECT_EQ(form::page_count(), 47);
    EXPECT_EQ(form::current_section().letter, 'A');
    EXPECT_EQ(form::find_page('A', 0), 0);
    EXPECT_EQ(form::find_page('D', 0), 4);
    // The offset is added to the screen's first page: D starts at page 4, so offset 2 gives 6.
    EXPECT_EQ(form::find_page('D', 2), 6);
    EXPECT_EQ(form::find_page('Z', 1), 46);
    // A letter without a screen in the current section gives -1, which callers must check before
    // using it as a page index.
    EXPECT_EQ(form::find_page('N', 0), -1);
    EXPECT_EQ(form::find_page('Y', 0), -1);
    EXPECT_EQ(form::page_at(form::find_page('M', 0)).letter, 'M');
    // L and M are different pages that share one screen.
    EXPECT_EQ(form::screen_of_page(form::find_page('M', 0)), form::screen_of_page(form::find_page('L', 0)));

    form::select_section(1);
    EXPECT_EQ(form::current_section_index(), 1);
    EXPECT_EQ(form::page_count(), 28);
    EXPECT_EQ(form::find_page('Q', 0), 27);
    EXPECT_EQ(form::screen_of_page(form::find_page('Q', 0)), form::custom_screen);
    // Screen numbers are not page numbers: this section has 28 pages, yet its page K uses screen
    // 51.
    EXPECT_EQ(form::screen_of_page(form::find_page('K', 0)), 51);
    EXPECT_EQ(form::find_page('R', 0), -1);

    // An index outside the form keeps the current section.
    form::select_section(2);
    EXPECT_EQ(form::current_section_index(), 1);
    form::select_section(-1);
    EXPECT_EQ(form::current_section_index(), 1);
}

// Columns run from 1 to 4, and 0 means the page is no comparables grid. The section matters as
// well as the letter: screen B gives 0 in section A but 2 in section B.
TEST(ComparableColumn, LetterOfTheGridPageChoosesTheColumn) {
    const struct {
        char section, screen;
        int column;
    } cases[] = {
        {'A', 'L', 1}, {'A', 'M', 2}, {'A', 'O', 3}, {'A', 'P', 4},
        {'A', 'T', 1}, {'A', 'U', 2}, {'A', 'V', 3}, {'A', 'W', 4},
        {'B', 'B', 2}, {'B', 'C', 3}, {'B', 'D', 4},
        {'B', 'G', 2}, {'B', 'H', 3}, {'B', 'I', 4},
        {'A', 'A', 0}, {'A', 'Q', 0}, {'A', 'X', 0}, {'A', 'B', 0}, {'A', 'G', 0},
        {'B', 'L', 0}, {'B', 'A', 0}, {'B', 'E', 0}, {'B', 'K', 0}, {'B', 'T', 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(form::comparable_column(c.section, c.screen), c.column) << c.section << c.screen;
}

TEST(LayoutOf, SingleLineFieldsUseTheirOwnLengthAndPlace) {
    form::field_record f{5, 2, "Homeowner:", 0, 5, 13, 52, 6, 0};
    const auto t = form::layout_of(f);
    EXPECT_EQ(t.max_length, 52);
    EXPECT_EQ(t.first_row, 5);
    EXPECT_EQ(t.first_column, 13);
    EXPECT_EQ(t.first_line_length, 52);
    EXPECT_EQ(t.upper_row_length, 52);
    // The same field gets another layout once extra is set. The number is not simply added to the
    // length, as 52 + 38 would be 90 and not 80.
    f.extra = 38;
    EXPECT_EQ(form::layout_of(f).max_length, 80);
    EXPECT_EQ(form::layout_of(f).continuation_width, 40);
}

TEST(ScreenStore, LoadingGivesEveryFieldAnEmptyBufferOfItsLength) {
    // The room list (screen 13) and BA-1 (screen 37), as a needed list would name them.
    const int list[] = {14, 38, 0, 1};
    form::load_screens(list);
    for (int s : {13, 37}) {
        EXPECT_TRUE(form::screen_at(s).loaded);
        for (auto& f : form::screen_fields(s)) {
            ASSERT_NE(f.value, nullptr);
            EXPECT_EQ(f.value[0], '\0');
            std::memset(f.value, 'x', f.length);  // the whole length + 1 bytes are ours
            f.value[f.length] = '\0';
        }
    }
    EXPECT_FALSE(form::screen_at(0).loaded);  // after the 0 nothing is loaded
    // Loading again keeps the values.
    form::ensure_screen_loaded(37);
    // The field was filled with 'x' above; a second load that made a new empty buffer would give a
    // length of 0 here.
    EXPECT_EQ(std::strlen(form::screen_fields(37)[0].value), form::screen_fields(37)[0].length);
}

TEST(ScreenStore, SharedPagesSeeTheSameValues) {
    form::select_section(0);
    const int al = form::screen_of_page(form::find_page('L', 0));
    const int am = form::screen_of_page(form::find_page('M', 0));
    // Loading gives the fields their buffers, so it has to come before the strcpy. Loading the
    // screen of page L is enough for M and P, which use the same one.
    form::ensure_screen_loaded(al);
    std::strcpy(form::page_at(form::find_page('M', 0)).fields[0].value, "12 Elm Street");
    EXPECT_STREQ(form::screen_fields(am)[0].value, "12 Elm Street");
    EXPECT_STREQ(form::page_at(form::find_page('P', 0)).fields[0].value, "12 Elm Street");
}

}  // namespace
