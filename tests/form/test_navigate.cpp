// Page navigation: section crossing, screen jumps, grid columns and their starting fields, Esc, zap and autosave.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "console/keyboard.h"
#include "form/field_entry.h"
#include "form/navigate.h"
#include "form/pages.h"
#include "nav_fixture.h"
#include "shell/block.h"

namespace {

using nav_test::pages;
namespace key = console::key;

class navigate : public pages {};

TEST_F(navigate, PagingCrossesBetweenTheSections) {
    // AZ-2, the last page of section A: PgDn opens BA-1 with the question.
    form::nav().saved_page_offset = 1;
    console::push_keys({key::pgdn, key::f1});
    form::nav().saved_page_offset = 1;
    EXPECT_EQ(form::navigate('Z', false, false), key::f1);
    EXPECT_EQ(form::current_section_index(), 1);
    EXPECT_EQ(form::nav().page, 0);
    EXPECT_EQ(form::nav().letter, 'A');
    EXPECT_EQ(text_at(0, 0, 8), "BA-1-1  ");

    // PgUp on BA-1 goes back to AZ-2.
    form::nav().saved_page_offset = 0;
    console::push_keys({key::pgup, key::f1});
    EXPECT_EQ(form::navigate('A', false, false), key::f1);
    EXPECT_EQ(form::current_section_index(), 0);
    EXPECT_EQ(form::nav().letter, 'Z');
    EXPECT_EQ(form::nav().page_in_screen, 1);
    EXPECT_EQ(form::nav().page, form::page_count() - 1);
}

TEST_F(navigate, PastTheLastPageOfSectionBTheMenuOpens) {
    form::select_section(1);
    // BQ-1 holds only hidden slots: the page ends at once and asks; PgDn goes on.
    console::push_keys({key::pgdn});
    EXPECT_EQ(form::navigate('Q', false, false), key::shift_f1);
    EXPECT_EQ(form::current_section_index(), 0);
    EXPECT_EQ(form::nav().page, 0);

    // Before the first page of section A as well.
    console::push_keys({key::pgup});
    EXPECT_EQ(form::navigate('A', false, false), key::shift_f1);
    EXPECT_EQ(form::current_section_index(), 0);
}

TEST_F(navigate, RestrictedNavigationNeitherCrossesNorLeavesTheScreen) {
    form::nav().saved_page_offset = 1;
    console::push_keys({key::pgdn});
    EXPECT_EQ(form::navigate('Z', true, false), key::pgdn);
    EXPECT_EQ(form::current_section_index(), 0);
}

TEST_F(navigate, ScreenLetterJumpsAndGridColumnStartingField) {
    // M at AL-1's question: AM-1, the same layout, with the cursor on field 19.
    console::push_keys({key::f10, 'M', key::f1});
    EXPECT_EQ(form::navigate('L', false, false), key::f1);
    EXPECT_EQ(form::nav().letter, 'M');
    EXPECT_EQ(form::nav().comparable_column, 2);
    EXPECT_EQ(form::nav().field, 18);
    // The lines between the listings' columns join the frame.
    EXPECT_EQ(host::cell(2, 19)[0], 194);
    EXPECT_EQ(host::cell(10, 39)[0], 179);
    EXPECT_EQ(host::cell(21, 59)[0], 193);
}

TEST_F(navigate, StartingFieldsOfTheGridColumns) {
    struct column_case {
        int section;
        char letter;
        int offset;
        int column;
        int field;
    };
    const column_case cases[] = {
        {0, 'L', 0, 1, 0},  {0, 'O', 0, 3, 37}, {0, 'P', 0, 4, 56}, {0, 'T', 0, 1, 0},
        {0, 'U', 0, 2, 12}, {0, 'V', 0, 3, 38}, {0, 'W', 0, 4, 64}, {0, 'U', 1, 2, 17},
        {0, 'V', 1, 3, 49}, {0, 'W', 1, 4, 81}, {1, 'B', 0, 2, 18}, {1, 'D', 0, 4, 56},
        {1, 'G', 0, 2, 12}, {1, 'I', 1, 4, 81}, {0, 'A', 0, 0, -1}, {1, 'K', 0, 0, -1},
    };
    for (const column_case& c : cases) {
        SCOPED_TRACE(std::string(1, "AB"[c.section]) + c.letter + "-" + std::to_string(c.offset + 1));
        open_page(c.section, c.letter, c.offset);
        EXPECT_EQ(form::nav().comparable_column, c.column);
        EXPECT_EQ(form::nav().start_field, c.field);
    }
    // The market data grids have a line above their totals.
    open_page(0, 'U');
    EXPECT_EQ(host::cell(19, 0)[0], 195);
    EXPECT_EQ(host::cell(19, 40)[0], 196);
    EXPECT_EQ(host::cell(19, 37)[0], 193);
    EXPECT_EQ(host::cell(5, 16)[0], 179);
}

TEST_F(navigate, ResumeStartsOnTheSavedPageAndField) {
    form::report().resume = true;
    form::nav().saved_page_offset = 1;
    form::nav().saved_field = 4;
    console::push_keys({key::f1});
    EXPECT_EQ(form::navigate('D', false, false), key::f1);
    EXPECT_EQ(form::nav().page_in_screen, 1);
    EXPECT_EQ(form::nav().field, 4);
    EXPECT_FALSE(form::report().resume);
    EXPECT_EQ(form::nav().saved_page_offset, 0);
}

TEST_F(navigate, EscAsksWhetherToExitWithoutSaving) {
    // Refused: save_on_exit comes back and the cursor stays.
    console::push_keys({key::esc, 'N', key::f1});
    EXPECT_EQ(form::navigate('A', false, false), key::f1);
    EXPECT_TRUE(form::nav().save_on_exit);

    // Confirmed: navigation ends with F3 and nothing is saved.
    console::push_keys({key::esc, 'Y'});
    EXPECT_EQ(form::navigate('A', false, false), key::f3);
    EXPECT_FALSE(form::nav().save_on_exit);
    EXPECT_FALSE(report_written());

    // Its F3 answer saves and leaves: only the exit question does that.
    form::nav().save_on_exit = true;
    console::push_keys({key::esc, key::f3});
    EXPECT_EQ(form::navigate('A', false, false), key::f3);
    EXPECT_TRUE(report_written());
}

TEST_F(navigate, ZapClearsThePage) {
    open_page(0, 'A');
    std::strcpy(form::aa1_fields[0].value, "Ann Owner");
    form::aa1_fields[2].value[0] = 'X';
    console::push_keys({key::alt_z, 'Y', key::f1});
    EXPECT_EQ(form::navigate('A', false, false), key::f1);
    EXPECT_STREQ(form::aa1_fields[0].value, "");
    EXPECT_STREQ(form::aa1_fields[2].value, "");
    EXPECT_EQ(form::nav().page, 0);
}

TEST_F(navigate, AutosaveWritesOnEveryThirdPageDisplayAfterTheCount) {
    struct autosave_case {
        int pages;
        std::vector<int> written;  // page displays (from 1) that saved
    };
    const autosave_case cases[] = {{3, {4, 7}}, {1, {2, 3, 4, 5, 6, 7, 8}}, {0, {}}};
    for (const autosave_case& t : cases) {
        SCOPED_TRACE(t.pages);
        shell::set_block_byte(shell::off::autosave_pages, static_cast<std::uint8_t>(t.pages));
        form::nav().autosave_counter = t.pages;
        std::vector<int> written;
        int display = 0;
        form::services().run_page_hooks = [&](int, char) {
            ++display;
            if (report_written()) written.push_back(display);
            std::filesystem::remove(c / "DATA" / "T.ERC");
        };
        // Eight page displays: PgDn on AA-1, then PgDn at each page's question.
        console::push_keys({key::pgdn, key::pgdn, key::pgdn, key::pgdn, key::pgdn, key::pgdn, key::pgdn, key::f1});
        EXPECT_EQ(form::navigate('A', false, false), key::f1);
        EXPECT_EQ(display, 8);
        EXPECT_EQ(written, t.written);
    }
}

}  // namespace

namespace {

TEST_F(navigate, APageWithoutFieldsWaitsForItsApprovalWhenPagedTo) {
    // BP-1 to BQ-1 (hidden slots only) with PgDn: BQ-1 asks and waits.
    form::select_section(1);
    console::push_keys({key::pgdn, key::f1});
    EXPECT_EQ(form::navigate('P', false, false), key::f1);
    EXPECT_EQ(form::nav().letter, 'Q');
    EXPECT_EQ(form::current_section_index(), 1);
}

}  // namespace
