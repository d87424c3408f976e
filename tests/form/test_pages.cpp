// Every page of both sections against the page list of the form: heading, field count, frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/address.h"
#include "form/model.h"
#include "form/screens.h"

namespace {

// Compares the page tables in form::form_sections with a hand-written list, one row for each page
// in form order. One running row index goes through section A and then section B, so a page that
// is added, dropped or moved shifts the rows behind it and shows up as a wrong address prefix. The
// second test checks that the letters of each section's pages, taken in order, spell its
// screen_letters. A change to a page's title, field count or frame has to be made in this list
// too.
struct page_row {
    const char* prefix;  // "AD-3"
    const char* title;
    int fields;
    int top;
    int bottom;
};

// Address prefix, title of the heading, number of field records, frame rows.
const std::vector<page_row> form_pages = {
    {"AA-1", "Subject Information", 14, 3, 21},
    {"AA-2", "Subject Information", 16, 3, 23},
    {"AB-1", "Financing", 4, 1, 23},
    {"AC-1", "Taxes and Assessments", 7, 2, 23},
    {"AD-1", "Neighborhood", 48, 2, 23},
    {"AD-2", "Neighborhood", 48, 3, 19},
    {"AD-3", "Neighborhood", 1, 2, 22},
    {"AD-4", "Neighborhood", 1, 3, 13},
    {"AE-1", "Site", 39, 1, 23},
    {"AE-2", "Site", 1, 2, 20},
    {"AF-1", "Improvements", 39, 1, 23},
    {"AF-2", "Improvements", 2, 3, 23},
    {"AF-3", "Improvements", 10, 3, 18},
    {"AG-1", "DIMENSION LIST", 123, 1, 23},
    {"AG-2", "Room List", 61, 3, 13},
    {"AH-1", "Interior Finish and Equipment", 37, 3, 21},
    {"AH-2", "Interior Finish and Equipment", 58, 2, 23},
    {"AI-1", "Special Features", 1, 3, 23},
    {"AI-2", "Special Features", 1, 3, 14},
    {"AJ-1", "As Is Condition/Appeal", 1, 2, 23},
    {"AJ-2", "As Is Condition/Appeal", 1, 3, 22},
    {"AK-1", "Personal Property", 1, 3, 16},
    {"AL-1", "Competing Listings", 75, 2, 21},
    {"AM-1", "Competing Listings", 75, 2, 21},
    {"AO-1", "Competing Listings", 75, 2, 21},
    {"AP-1", "Competing Listings", 75, 2, 21},
    {"AQ-1", "Competing Listings", 1, 3, 21},
    {"AQ-2", "Competing Listings", 2, 1, 23},
    {"AR-1", "Market Conditions", 1, 3, 23},
    {"AR-2", "Market Conditions", 1, 2, 23},
    {"AR-3", "Market Conditions", 1, 3, 12},
    {"AS-1", "Additional Comments", 1, 3, 20},
    {"AS-2", "Additional Comments", 1, 3, 20},
    {"AS-3", "Additional Comments", 1, 3, 20},
    {"AT-1", "Market Data Analysis", 102, 1, 22},
    {"AT-2", "Market Data Analysis", 125, 2, 22},
    {"AU-1", "Market Data Analysis", 102, 1, 22},
    {"AU-2", "Market Data Analysis", 125, 2, 22},
    {"AV-1", "Market Data Analysis", 102, 1, 22},
    {"AV-2", "Market Data Analysis", 125, 2, 22},
    {"AW-1", "Market Data Analysis", 102, 1, 22},
    {"AW-2", "Market Data Analysis", 125, 2, 22},
    {"AX-1", "Market Data Analysis", 2, 2, 23},
    {"AX-2", "Market Data Analysis", 2, 1, 23},
    {"AX-3", "Market Data Analysis", 1, 3, 22},
    {"AZ-1", "Certification", 2, 3, 16},
    {"AZ-2", "Certification", 14, 3, 21},
    {"BA-1", "Page One Information", 8, 3, 14},
    {"BB-1", "Competing Listings 456", 75, 2, 21},
    {"BC-1", "Competing Listings 456", 75, 2, 21},
    {"BD-1", "Competing Listings 456", 75, 2, 21},
    {"BE-1", "Competing Listings 456", 1, 3, 21},
    {"BE-2", "Competing Listings 456", 2, 1, 23},
    {"BF-1", "Additional Comments", 1, 2, 23},
    {"BF-2", "Additional Comments", 1, 2, 23},
    {"BF-3", "Additional Comments", 1, 2, 23},
    {"BF-4", "Additional Comments", 1, 2, 23},
    {"BG-1", "Market Data Analysis 456", 102, 1, 22},
    {"BG-2", "Market Data Analysis 456", 125, 2, 22},
    {"BH-1", "Market Data Analysis 456", 102, 1, 22},
    {"BH-2", "Market Data Analysis 456", 125, 2, 22},
    {"BI-1", "Market Data Analysis 456", 102, 1, 22},
    {"BI-2", "Market Data Analysis 456", 125, 2, 22},
    {"BJ-1", "Market Data Analysis 456", 2, 2, 23},
    {"BJ-2", "Market Data Analysis 456", 2, 1, 23},
    {"BJ-3", "Additional Comments", 1, 2, 23},
    {"BJ-4", "Additional Comments", 1, 2, 23},
    {"BK-1", "DIMENSION LIST", 123, 1, 23},
    {"BL-1", "Invoice", 35, 1, 23},
    {"BM-1", "LETTER OF TRANSMITTAL", 17, 2, 23},
    {"BO-1", "EXTRA PHOTO PAGES", 43, 1, 23},
    {"BO-2", "EXTRA PHOTO PAGES", 43, 1, 23},
    {"BO-3", "EXTRA PHOTO PAGES", 43, 1, 23},
    {"BP-1", "OPTIONS", 25, 2, 23},
    {"BQ-1", "CUSTOM", 20, 2, 23},
};

TEST(FormPages, EveryPageInOrderWithItsHeadingFieldsAndFrame) {
    // Runs on across both sections and is not reset for the second one: section A uses rows 0 to
    // 46, section B rows 47 to 74.
    std::size_t row = 0;
    for (int s = 0; s < 2; ++s) {
        const auto& sec = form::form_sections[static_cast<std::size_t>(s)];
        for (int p = 0; p < static_cast<int>(sec.pages.size()); ++p, ++row) {
            // Stops the test before form_pages is read past its end when the form has more pages
            // than the list.
            ASSERT_LT(row, form_pages.size());
            const page_row& want = form_pages[row];
            const auto& page = sec.pages[static_cast<std::size_t>(p)];
            // The address of the page's first field carries the page's prefix.
            EXPECT_EQ(form::field_address(s, p, 0), std::string(want.prefix) + "-1");
            // The prefix is printed on failure, since the loop indexes alone would not tell which
            // page is wrong.
            EXPECT_EQ(static_cast<int>(page.fields.size()), want.fields) << want.prefix;
            // The window is stored as top, left, bottom, right. Columns 0 and 79 make each frame
            // span the full 80-column width, so the list holds just the two rows.
            EXPECT_EQ(page.window[0], want.top) << want.prefix;
            EXPECT_EQ(page.window[1], 0) << want.prefix;
            EXPECT_EQ(page.window[2], want.bottom) << want.prefix;
            EXPECT_EQ(page.window[3], 79) << want.prefix;
            // Labels 0 and 1 are read below, so a page with fewer than two has to end the test
            // here.
            ASSERT_GE(page.labels.size(), 2u) << want.prefix;
            EXPECT_STREQ(page.labels[0].text, "Employee Relocation Council - Residential Appraisal Report");
            EXPECT_EQ(page.labels[0].row, 0);
            // The heading is 58 characters long, and (80 - 58) / 2 = 11 centres it.
            EXPECT_EQ(page.labels[0].column, 11);
            EXPECT_EQ(page.labels[0].colour, 0);
            // The list holds the bare title; the asterisks are added here, so "Site" is compared
            // as "*** Site ***".
            EXPECT_EQ(page.labels[1].text, "*** " + std::string(want.title) + " ***") << want.prefix;
            EXPECT_EQ(page.labels[1].row, 1);
            EXPECT_EQ(page.labels[1].colour, 0);
            // Compares addresses, not contents: the pages must share the one text_layouts table,
            // and an equal copy would fail.
            EXPECT_EQ(page.layouts.data(), form::text_layouts.data());
        }
    }
    // Catches the opposite case to the bound check in the loop: rows left over because the form
    // has fewer pages than the list. Both sections together must come to 47 + 28 = 75.
    EXPECT_EQ(row, form_pages.size());
}

TEST(FormPages, SectionsHoldTheirScreenLettersInPageOrder) {
    const auto& a = form::form_sections[0];
    const auto& b = form::form_sections[1];
    EXPECT_EQ(a.letter, 'A');
    EXPECT_EQ(b.letter, 'B');
    EXPECT_EQ(a.pages.size(), 47u);
    EXPECT_EQ(b.pages.size(), 28u);
    for (const auto* s : {&a, &b}) {
        EXPECT_TRUE(s->extra_screens.empty());
        EXPECT_TRUE(s->linked_screens.empty());
        // Collects a letter when it differs from the one before, so AA-1, AA-2, AB-1 gives "AB".
        // Pages of one screen must therefore stand together: a letter that returned after another
        // screen would be added twice and fail the comparison.
        std::string letters;
        for (const auto& page : s->pages)
            if (letters.empty() || letters.back() != page.letter) letters += page.letter;
        EXPECT_EQ(letters, s->screen_letters);
    }
    // Neither section has a screen N, and section A has no Y either, so the Y and N answers to the
    // page-end question cannot be mistaken for a jump to a screen.
    EXPECT_EQ(a.screen_letters, "ABCDEFGHIJKLMOPQRSTUVWXZ");
    EXPECT_EQ(b.screen_letters, "ABCDEFGHIJKLMOPQ");
}

}  // namespace
