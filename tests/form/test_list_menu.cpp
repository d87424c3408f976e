// The list menus: moving, hot keys, paging, what is shown, the addendum sections with their markers and the DRAW MENU.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/addenda_file.h"
#include "form/addenda_pool.h"
#include "form/addenda_sections.h"
#include "form/address.h"
#include "form/file_name_dialog.h"
#include "form/list_menu.h"
#include "form/model.h"
#include "ui_fixture.h"

namespace {

using ui_test::ui_files;

// These tests queue key names, run a menu and check the index it returns, with -1 for a cancelled
// menu. Text inside quotes is typed as characters. A list menu puts the old screen back when it
// closes, so what it drew can only be seen through "snapattr", which takes a copy of the screen in
// the middle of the key sequence for snaps() to return.
class list_menus : public ui_files {
protected:
    // Hot keys A to L, texts "item 1" to "item 12".
    std::vector<std::string> twelve() const {
        std::vector<std::string> items;
        // The first character of an item is its hot key and is not drawn with the text: "Aitem 1"
        // appears as "item 1".
        for (int i = 0; i < 12; ++i) items.push_back(std::string(1, static_cast<char>('A' + i)) + "item " + std::to_string(i + 1));
        return items;
    }
    // left 10, top 2, right 40, bottom 10: five rows of 27 characters.
    int run(const std::vector<std::string>& items, int start) { return form::list_menu(10, 2, 40, 10, "PICK", items, start); }
};

TEST_F(list_menus, keys_move_select_and_cancel) {
    struct list_case {
        std::vector<std::string> keys;
        int start;
        int result;
    };
    // PgDn and PgUp move by the five visible rows and stop at the ends: three PgDn from 0 would
    // reach 15 but give 11, and PgUp from 11 gives 6. F5 and Ctrl-E move up, F9 and Ctrl-X down. A
    // hot key selects at once, in either case, and an unknown letter is ignored. A start index
    // past the end, such as 20, is brought back to the last item, 11.
    const std::vector<list_case> cases = {
        {{"Enter"}, 0, 0},
        {{"Down", "Down", "Enter"}, 0, 2},
        {{"Up", "Enter"}, 0, 0},
        {{"F5", "Enter"}, 3, 2},
        {{"Ctrl-X", "F9", "Ctrl-E", "Enter"}, 0, 1},
        {{"End", "Enter"}, 0, 11},
        {{"Down", "End", "Home", "Enter"}, 4, 0},
        {{"PgDn", "Enter"}, 0, 5},
        {{"PgDn", "PgDn", "PgDn", "Enter"}, 0, 11},
        {{"End", "PgUp", "Enter"}, 0, 6},
        {{"Down", "End", "Down", "Enter"}, 0, 11},
        {{"\"c\""}, 0, 2},
        {{"\"L\""}, 5, 11},
        {{"\"z\"", "Esc"}, 0, -1},
        {{"Down", "F3"}, 0, -1},
        {{"Enter"}, 20, 11},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        keys(cases[i].keys);
        EXPECT_EQ(run(twelve(), cases[i].start), cases[i].result);
    }
}

TEST_F(list_menus, shows_a_page_of_items_and_restores_the_screen) {
    // The text lies exactly where the first item will be drawn, so it returns only if the menu
    // restores both characters and colours.
    console::put_text(5, 12, "under", 2);
    // The first copy shows item 2 highlighted, the second the list scrolled to its end.
    keys({"Down", "snapattr", "End", "snapattr", "Esc"});
    EXPECT_EQ(run(twelve(), 0), -1);
    EXPECT_EQ(text(5, 12, 5), "under");
    EXPECT_EQ(attr(5, 12), colour(2));

    const auto s = snaps();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].text(3, 23, 4), "PICK");
    EXPECT_EQ(s[0].text(5, 12, 27), "item 1                     ");
    EXPECT_EQ(s[0].attr(5, 12), colour(4));
    // Column 38 is the last of the 27 cells from column 12, so a row is coloured over its full
    // width and not only under its text.
    EXPECT_EQ(s[0].attr(5, 38), colour(4));
    EXPECT_EQ(s[0].text(6, 12, 6), "item 2");
    EXPECT_EQ(s[0].attr(6, 12), colour(5));
    EXPECT_EQ(s[0].text(9, 12, 6), "item 5");
    EXPECT_EQ(s[0].text(10, 12, 1), "?");  // the frame, not a sixth item
    // End scrolls the last item into the bottom row.
    EXPECT_EQ(s[1].text(5, 12, 7), "item 8 ");
    // Five rows show five items, so with item 12 on row 9 the top row holds item 12 - 4 = 8.
    EXPECT_EQ(s[1].text(9, 12, 7), "item 12");
    EXPECT_EQ(s[1].attr(9, 12), colour(5));
}

TEST_F(list_menus, addendum_items_and_hot_key_q) {
    // An item is built from the hot key, a marker that is '*' or blank, another blank and then the
    // section label.
    EXPECT_EQ(form::addendum_menu_item(0, false), "1   1. <Beginning Addenda>");
    EXPECT_EQ(form::addendum_menu_item(1, true), "A* AA. Legal Description");
    EXPECT_EQ(form::addendum_menu_item(42, false), "2   2. <Ending Addenda>");
    std::vector<std::string> items;
    for (int i = 0; i < 43; ++i) items.push_back(form::addendum_menu_item(i, false));
    // substr(3) skips the hot key, the marker and the blank. Item 1 is AA and Q comes sixteen
    // letters after A, so AQ is item 17.
    EXPECT_EQ(items[17].substr(3), "AQ. Comments on Competing Listing #1");
    keys({"\"q\""});
    EXPECT_EQ(form::list_menu(17, 2, 63, 23, "ADDENDUM WRITER SECTIONS", items, 0), 17);
}

TEST_F(list_menus, addendum_sections_menu_marks_sections_with_text_and_opens_them) {
    form::load_group(1);
    form::set_line_text(form::section_first_line(1), "Lot 12, Block 4");
    const int ruler = form::section_first_line(2);
    form::set_line_text(ruler, "L   L   L");
    // A ruler line does not count as text. Section 2 holds only this line, so it gets no marker
    // although the line is not empty.
    form::set_line_flags(ruler, form::line_flag::ruler);
    EXPECT_TRUE(form::addendum_has_text(1));
    EXPECT_FALSE(form::addendum_has_text(2));
    EXPECT_FALSE(form::addendum_has_text(30));

    std::vector<int> opened;
    // The hook only records the section number, so the menu goes straight on to the next key.
    form::services().open_addendum_section = [&](int section) { opened.push_back(section); };
    form::nav().page = 3;
    // The menu stays open after each choice, so one call opens three sections. "Q" opens item 17
    // at once; End and Up go from item 42 to 41; End and Enter open item 42; Esc leaves.
    keys({"snapattr", "\"Q\"", "End", "Up", "Enter", "End", "Enter", "Esc"});
    form::addendum_sections_menu();

    const auto s = snaps();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].text(3, 28, 24), "ADDENDUM WRITER SECTIONS");
    EXPECT_EQ(s[0].text(5, 19, 26), "   1. <Beginning Addenda> ");
    EXPECT_EQ(s[0].text(6, 19, 23), "* AA. Legal Description");
    EXPECT_EQ(s[0].text(7, 19, 23), "  AB. Special Financing");
    EXPECT_EQ(s[0].text(22, 19, 24), "  AQ. Comments on Compet");  // the 18th and last visible row

    // Q: AQ-1-1, in the current section, so its page becomes current. Then
    // BJ-4-1 of section B: no page. The last item, the ending section "2",
    // has no field and opens all the same.
    ASSERT_EQ(opened.size(), 3u);
    // The hook receives an index into form::addendum_sections, the same number that
    // find_addendum_section returns for a label.
    EXPECT_EQ(opened[0], form::find_addendum_section("AQ-1-1"));
    EXPECT_EQ(opened[1], form::find_addendum_section("BJ-4-1"));
    EXPECT_EQ(opened[2], static_cast<int>(form::addendum_sections.size()) - 1);
    EXPECT_EQ(form::nav().page, form::find_page('Q', 0));
}

TEST_F(list_menus, draw_menu_starts_the_chosen_program) {
    std::vector<int> started;
    form::services().sketch_program = [&](int item) { started.push_back(item); };
    // One queue serves three calls of draw_menu: "2" ends the first, Esc the second, and Down with
    // Enter the third.
    keys({"snapattr", "\"2\"", "Esc", "Down", "Enter"});
    EXPECT_EQ(form::draw_menu(), 1);
    EXPECT_EQ(form::draw_menu(), -1);
    EXPECT_EQ(form::draw_menu(), 1);
    // The cancelled call adds nothing, so two starts are recorded for three calls.
    EXPECT_EQ(started, (std::vector<int>{1, 1}));
    const auto s = snaps();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].text(10, 35, 9), "DRAW MENU");
    EXPECT_EQ(s[0].text(12, 33, 14), "1. Plan Sketch");
    EXPECT_EQ(s[0].text(13, 33, 14), "2. Apex II    ");
}

}  // namespace

namespace {

class file_names : public ui_files {
protected:
    void SetUp() override {
        // The base SetUp has to run first, because the directories below are created under a path
        // that it prepares.
        ui_files::SetUp();
        for (const char* d : {"DOCS", "DOCS/SUB"}) std::filesystem::create_directories(c / d);
        // Only A1 and ZED should be listed. The others are here to be left out: the SCRAP name, a
        // name with a hyphen, another extension and a file in a subdirectory.
        for (const char* f : {"ZED.ERD", "A1.ERD", "SCRAP.ERD", "B-2.ERD", "OTHER.TXT", "SUB/INNER.ERD"})
            report_test::write_file(c / "DOCS" / f, "x");
        const auto put = [](std::size_t off, const std::string& s) {
            // The loop runs up to and including s.size(), and that last step writes the
            // terminating zero: "C:" fills three bytes. Nothing of a longer earlier value can then
            // follow the text.
            for (std::size_t i = 0; i <= s.size(); ++i)
                shell::set_block_byte(off + i, i < s.size() ? static_cast<std::uint8_t>(s[i]) : 0);
        };
        put(shell::off::docs_drive, "C:");
        put(shell::off::docs_dir, "\\DOCS\\");
    }
};

TEST_F(file_names, lists_block_files_and_reads_a_name) {
    keys({"snapattr", "\"new1\"", "Enter"});
    std::string name;
    EXPECT_TRUE(form::file_name_dialog(name, "Save Block As", false));
    // The typed name is put in upper case and completed with the drive, the directory and the ERD
    // extension.
    EXPECT_EQ(name, "C:\\DOCS\\NEW1.ERD");
    const auto s = snaps();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NE(s[0].rows[4].find("Save Block As"), std::string::npos);
    EXPECT_NE(s[0].rows[6].find("C:\\DOCS\\*.ERD"), std::string::npos);
    EXPECT_NE(s[0].rows[21].find("PGUP/PGDN"), std::string::npos);
    // Sorted, without extensions, SCRAP and names with other characters left out.
    EXPECT_EQ(s[0].text(8, 36, 8), "A1      ");
    // ZED directly below A1 also shows that B-2, which would sort between them, is missing.
    EXPECT_EQ(s[0].text(9, 36, 8), "ZED     ");
    EXPECT_EQ(s[0].text(10, 36, 8), "        ");
}

TEST_F(file_names, name_rules) {
    struct name_case {
        std::vector<std::string> keys;
        bool restricted;
        bool accepted;
        std::string name;
    };
    // Names are cut to eight characters and extensions to three. The first dot starts the
    // extension and later dots are dropped, so "a.b.cdef" gives A.BCD. Entering a directory, with
    // or without a final backslash, moves there and asks for a name again. SCRAP is refused but
    // stays in the input, so Backspace leaves SCRA. In restricted mode dots, backslashes, colons
    // and stars are dropped: "a.b\:*" gives AB.
    const std::vector<name_case> cases = {
        {{"Esc"}, false, false, ""},
        {{"\"abcdefghij\"", "Enter"}, false, true, "C:\\DOCS\\ABCDEFGH.ERD"},
        {{"\"a.b.cdef\"", "Enter"}, false, true, "C:\\DOCS\\A.BCD"},
        {{"\":1:2:\"", "Enter"}, false, true, "C:\\DOCS\\12.ERD"},
        {{"\"c:\\\\docs\\\\sub\\\\\"", "Enter", "\"in\"", "Enter"}, false, true, "C:\\DOCS\\SUB\\IN.ERD"},
        {{"\"sub\"", "Enter", "\"q\"", "Enter"}, false, true, "C:\\DOCS\\SUB\\Q.ERD"},
        {{"\"scrap\"", "Enter", "Backspace", "Enter"}, false, true, "C:\\DOCS\\SCRA.ERD"},
        {{"\"a.b\\\\:*\"", "Enter"}, true, true, "C:\\DOCS\\AB.ERD"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        keys(cases[i].keys);
        // Starting from "old" shows that Esc empties the name instead of leaving the caller's
        // value in place.
        std::string name = "old";
        EXPECT_EQ(form::file_name_dialog(name, "Block", cases[i].restricted), cases[i].accepted);
        EXPECT_EQ(name, cases[i].name);
    }
}

}  // namespace
