// Field addresses to text and back.
#include <gtest/gtest.h>

#include "form/address.h"
#include "form/model.h"

namespace {

// Each field index triple is turned into text and parsed back, and must come out as the same three
// zero-based indices. The ASSERT stops the test on a failed parse, because the lines after it
// dereference the result.
TEST(FieldAddress, EveryFieldRoundTrips) {
    int fields = 0;
    for (int s = 0; s < 2; ++s) {
        const auto& sec = form::form_sections[static_cast<std::size_t>(s)];
        for (int p = 0; p < static_cast<int>(sec.pages.size()); ++p)
            for (int f = 0; f < static_cast<int>(sec.pages[static_cast<std::size_t>(p)].fields.size()); ++f) {
                const std::string text = form::field_address(s, p, f);
                const auto back = form::parse_field_address(text);
                ASSERT_TRUE(back) << text;
                EXPECT_EQ(back->section, s) << text;
                EXPECT_EQ(back->page, p) << text;
                EXPECT_EQ(back->field, f) << text;
                ++fields;
            }
    }
    // Shared pages count once per page here.
    EXPECT_GT(fields, 1395);
}

TEST(FieldAddress, KnownAddresses) {
    EXPECT_EQ(form::field_address('A', 'A', 1, 10), "AA-1-10");
    // The three-index form counts from zero while the text counts from one, so field index 9 is
    // written as 10.
    EXPECT_EQ(form::field_address(0, 0, 9), "AA-1-10");
    // The page index runs on across letters, but the number in the text restarts for each letter:
    // index 6 is the third D page.
    EXPECT_EQ(form::field_address(0, 6, 0), "AD-3-1");

    const auto legal = form::parse_field_address("AA-1-10");
    ASSERT_TRUE(legal);
    const auto& page = form::form_sections[0].pages[static_cast<std::size_t>(legal->page)];
    EXPECT_STREQ(page.fields[static_cast<std::size_t>(legal->field)].prompt, "Legal Description:");

    // The column's own letter names a field of a shared grid page.
    const auto site = form::parse_field_address("AT-1-7");
    ASSERT_TRUE(site);
    EXPECT_STREQ(form::form_sections[0].pages[static_cast<std::size_t>(site->page)].fields[6].prompt, "*** Site/View ***");
    const auto comp = form::parse_field_address("AU-1-13");
    ASSERT_TRUE(comp);
    EXPECT_EQ(form::form_sections[0].pages[static_cast<std::size_t>(comp->page)].letter, 'U');
    EXPECT_EQ(comp->field, 12);

    // Section B maps to index 1, and the one-based field 20 becomes index 19.
    const auto custom = form::parse_field_address("BQ-1-20");
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->section, 1);
    EXPECT_EQ(custom->page, 27);
    EXPECT_EQ(custom->field, 19);
}

TEST(FieldAddress, BadAddressesAreRefused) {
    // Numbers start at 1, so zeros are refused. AA-1-15 lies just past that page's 14 fields and
    // BQ-1-21 just past the 20 custom slots. Lower case, blanks, signs, other separators and
    // trailing characters are refused too, not skipped.
    for (const char* text : {
             "", "A", "AA", "AA-1", "AA-1-", "AA--1", "AA-1-0", "AA-0-1", "AA-1-15", "AA-3-1",
             "AD-5-1", "CA-1-1", "aa-1-1", "AN-1-1", "AY-1-1", "BR-1-1", "BN-1-1", "BQ-1-21",
             "AA-1-1 ", " AA-1-1", "AA-1-+1", "AA-1--1", "AA-1-1x", "AA_1-1", "AA-1_1", "AA-1-99999",
             "AA-1-10-1", "AG-2-62", "BK-2-1", "AA-1-1\n",
         })
        EXPECT_FALSE(form::parse_field_address(text)) << '"' << text << '"';
}

}  // namespace
