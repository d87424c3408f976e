// formfill's pages under tshell: autosave, the page-end question, crossing
// between the sections, the section menus and every page of the form.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"
#include "key_lists.h"
#include "report_bytes.h"

namespace {

using bb::keys;
using bb::join;
using bb::create_elm;

// Row 0 starts with the address of the field the cursor stands on:
// "AZ-2-" and the field number.
std::string page_address(char section, char letter, int page) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%c-%d-", section, letter, page);
    return text;
}

class formfill_pages : public ::testing::Test {
protected:
    bb::sandbox box;
    bool report_exists() const { return bb::fs::exists(box.c_drive() / "DATA" / "ELM.ERC"); }
};

TEST_F(formfill_pages, autosave_writes_on_the_fourth_page_display) {
    box.write_install({{"autosave_pages", "3"}});
    // AA-1 is the first display; each PgDn at a page's question shows the next.
    // The script then runs out, which never saves.
    const auto three = box.run_tshell(join({create_elm, {"PgDn", "PgDn"}}));
    EXPECT_EQ(three.exit_code, 3);
    EXPECT_FALSE(report_exists()) << three.raw_screen;

    const auto four = box.run_tshell(join({create_elm, {"PgDn", "PgDn", "PgDn"}}));
    EXPECT_EQ(four.exit_code, 3);
    EXPECT_TRUE(report_exists()) << four.raw_screen;
}

TEST_F(formfill_pages, without_autosave_paging_never_writes) {
    box.write_install({{"autosave_pages", "0"}});
    const auto r = box.run_tshell(join({create_elm, {"PgDn", "PgDn", "PgDn", "PgDn", "PgDn"}}));
    EXPECT_EQ(r.exit_code, 3);
    EXPECT_FALSE(report_exists());
}

TEST_F(formfill_pages, page_end_question_of_aa1_sends_the_cursor_back) {
    box.write_install();
    struct answer {
        const char* key;
        const char* field;
    };
    // 14 records, the last three options of the rights group: the last
    // editable field is 11, and "5" lands half-way between 1 and 12.
    const answer answers[] = {{"\"5\"", "AA-1-6 "}, {"\"0\"", "AA-1-1 "}, {"Up", "AA-1-11"}};
    keys k = create_elm;
    for (const answer& a : answers) k.insert(k.end(), {"F10", a.key, "snap"});
    const auto r = box.run_tshell(k);
    ASSERT_GE(r.snaps.size(), 3u) << r.raw_screen;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(answers[i].key);
        EXPECT_EQ(r.snaps[i].row(0).substr(0, 7), answers[i].field) << r.raw_screen;
        // The question is gone from row 24 once the cursor is back in the page.
        EXPECT_FALSE(r.snaps[i].contains("Are these OK")) << r.raw_screen;
    }
}

TEST_F(formfill_pages, paging_crosses_between_the_sections) {
    box.write_install();
    // "Z" at a question jumps to AZ-1; PgDn shows AZ-2, then BA-1; PgUp on
    // BA-1 returns to AZ-2; "Q" on BA-1 jumps to BQ-1, the last page, and
    // PgDn after it opens the menus.
    const auto r = box.run_tshell(join({create_elm, {"F10", "\"Z\"", "PgDn", "snap", "PgDn", "snap", "PgUp", "snap",
                                                      "PgDn", "\"Q\"", "snap", "PgDn", "snap"}}));
    ASSERT_GE(r.snaps.size(), 5u) << r.raw_screen;
    EXPECT_EQ(r.snaps[0].row(0).substr(0, 5), page_address('A', 'Z', 2)) << r.raw_screen;
    EXPECT_EQ(r.snaps[1].row(0).substr(0, 5), page_address('B', 'A', 1));
    EXPECT_TRUE(r.snaps[1].contains("*** Page One Information ***"));
    EXPECT_EQ(r.snaps[2].row(0).substr(0, 5), page_address('A', 'Z', 2));
    EXPECT_TRUE(r.snaps[2].contains("*** Certification ***"));
    EXPECT_TRUE(r.snaps[3].contains("*** CUSTOM ***")) << r.raw_screen;
    // Past the end of section B: the top menu, from which a section is chosen.
    EXPECT_TRUE(r.snaps[4].contains("Please Make a Selection < >")) << r.raw_screen;
    EXPECT_TRUE(r.snaps[4].contains("B. Miscellaneous"));
}

TEST_F(formfill_pages, section_menu_letters_and_paging) {
    box.write_install();
    const auto r = box.run_tshell(join({create_elm, {"F1", "snap", "PgUp", "snap", "\"m\"", "snap"}}));
    ASSERT_GE(r.snaps.size(), 3u) << r.raw_screen;
    EXPECT_TRUE(r.snaps[0].contains("Menu A")) << r.raw_screen;
    // PgUp in the first section's menu leaves it as it was.
    EXPECT_EQ(r.snaps[1].rows, r.snaps[0].rows);
    // "m" opens screen M on its comparable column: listing #2 starts at field 19.
    EXPECT_EQ(r.snaps[2].row(0).substr(0, 7), "AM-1-19") << r.raw_screen;
    EXPECT_TRUE(r.snaps[2].contains("*** Competing Listings ***"));
    EXPECT_EQ(r.snaps[2].row(24).substr(10, 4), "MENU");
}

TEST_F(formfill_pages, every_page_shows_its_title_and_heading) {
    box.write_install();
    // PgDn at each page's question shows the next page. The custom page
    // holds no field until a form definition file gives it some, so paging
    // passes straight over it: it is reached with "Q" at the options page.
    keys k = create_elm;
    k.push_back("snap");
    for (int i = 1; i < 74; ++i) k.insert(k.end(), {"PgDn", "snap"});
    k.insert(k.end(), {"\"Q\"", "snap"});
    const auto r = box.run_tshell(k);
    ASSERT_GE(r.snaps.size(), 75u) << r.raw_screen;
    int n = 0;
    for (const auto& sp : bb::form_pages()) {
        for (int page = 1; page <= sp.pages; ++page, ++n) {
            const bb::snapshot& s = r.snaps[static_cast<std::size_t>(n)];
            const std::string address = page_address(sp.section, sp.letter, page);
            SCOPED_TRACE(address);
            // The custom page has no field to show an address for.
            const bool custom = sp.section == 'B' && sp.letter == 'Q';
            if (!custom) {
                EXPECT_EQ(s.row(0).substr(0, 5), address);
            }
            EXPECT_EQ(s.row(0).substr(11, 58), "Employee Relocation Council - Residential Appraisal Report");
            const std::string title = s.row(1);
            const auto open = title.find("*** ");
            ASSERT_NE(open, std::string::npos) << title;
            EXPECT_NE(title.find(" ***", open + 4), std::string::npos) << title;
        }
    }
}

}  // namespace
