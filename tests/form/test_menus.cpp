// The top menu and the section menus: their keys, section changes, the exit question and what they draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form/menus.h"
#include "form/model.h"
#include "form/pages.h"
#include "shell/segment.h"
#include "ui_fixture.h"

namespace {

namespace key = console::key;
using ui_test::ui_files;

// These tests queue keys, run form::section_menu or form::top_menu and check the result: an upper
// case screen letter, the code of the key that ended the menu, or 0 when the top menu has picked a
// section. Both menus leave their last screen standing when they return, so it can be read
// directly afterwards; only the information screen, which closes before the menu ends, needs a
// snapshot.
class menus : public ui_files {};

// One run of the section menu. result is a screen letter or a key code, and section_after differs
// from section when the keys moved to the other menu.
struct menu_case {
    const char* name;
    int section;  // current section when the menu opens
    int entry;    // F1 or Shift-F1
    std::vector<std::string> keys;
    int result;
    int section_after;
};

TEST_F(menus, section_menu_keys) {
    // Keys that do not apply are skipped, and the next key then decides the result: 'Y', PgUp in
    // menu A and PgDn in menu B. F4 ends the menu only while the section is still the one it was
    // opened with; after PgDn it is passed over and "a" gives the result.
    const std::vector<menu_case> cases = {
        {"lower case screen letter", 0, key::f1, {"\"m\""}, 'M', 0},
        {"Y is no screen letter", 0, key::f1, {"\"Y\"", "\"m\""}, 'M', 0},
        {"PgUp in menu A stays", 0, key::f1, {"PgUp", "\"m\""}, 'M', 0},
        {"PgDn in menu B stays", 1, key::f1, {"PgDn", "\"a\""}, 'A', 1},
        {"PgDn in menu A goes to B", 0, key::f1, {"PgDn", "\"k\""}, 'K', 1},
        {"PgUp in menu B goes to A", 1, key::f1, {"PgUp", "\"x\""}, 'X', 0},
        {"F4 in the entry section", 0, key::f1, {"F4"}, key::f4, 0},
        {"F4 after a section change", 0, key::f1, {"PgDn", "F4", "\"a\""}, 'A', 1},
        {"F3", 0, key::f1, {"Enter", "F3"}, key::f3, 0},
        {"Alt-D after the DRAW MENU", 0, key::f1, {"Alt-D", "Esc"}, key::alt_d, 0},
        {"Alt-A menu, then a letter", 0, key::f1, {"Alt-A", "Esc", "\"a\""}, 'A', 0},
        {"Shift-F1 starts at the top menu", 0, key::shift_f1, {"\"b\"", "\"q\""}, 'Q', 1},
        {"top menu inside the section menu", 0, key::f1, {"F1", "\"B\"", "\"p\""}, 'P', 1},
    };
    for (const menu_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end in the other section, so each one has to set its own starting section.
        form::select_section(c.section);
        keys(c.keys);
        EXPECT_EQ(form::section_menu(c.entry), c.result);
        EXPECT_EQ(form::current_section_index(), c.section_after);
        EXPECT_EQ(text(3, 37, 6), c.section_after == 0 ? "Menu A" : "Menu B");
        // The flag compares the section with the one at entry. The expected value also counts a
        // Shift-F1 entry as a change by itself, though the one such case here goes from section 0
        // to 1 as well.
        EXPECT_EQ(form::menu_section_changed(), c.section_after != c.section || c.entry == key::shift_f1);
        // Choosing a letter only returns it; the current page is not moved by the menu.
        EXPECT_EQ(form::nav().page, 0);
    }
}

TEST_F(menus, exit_question_and_alt_p_decide_saving) {
    struct save_case {
        std::vector<std::string> keys;
        int result;
        bool save_on_exit;
    };
    for (const save_case& c : {save_case{{"Esc", "\"y\""}, key::f3, false}, save_case{{"Esc", "\"n\"", "\"a\""}, 'A', true},
                               save_case{{"Alt-P"}, key::alt_p, true}}) {
        // The flag is first set to the opposite of the expected value, so the check passes only if
        // the menu writes it. Answering "y" to the exit question clears it and returns F3; "n"
        // sets it and stays in the menu, where "a" then ends the run; Alt-P sets it and returns.
        form::nav().save_on_exit = !c.save_on_exit;
        keys(c.keys);
        EXPECT_EQ(form::section_menu(key::f1), c.result);
        EXPECT_EQ(form::nav().save_on_exit, c.save_on_exit);
    }
}

TEST_F(menus, section_menu_a_screen) {
    // Some letter is needed to make the menu return; the checks are about the screen it leaves
    // behind.
    keys({"\"a\""});
    form::section_menu(key::f1);
    EXPECT_EQ(text(0, 11, 58), form::form_title);
    EXPECT_EQ(attr(0, 11), colour(0));
    EXPECT_EQ(text(1, 26, 27), "Please Make a Selection < >");
    EXPECT_EQ(attr(1, 26), colour(5));
    EXPECT_EQ(text(2, 26, 10), "F3 to Exit");
    EXPECT_EQ(text(2, 42, 12), "<ALT-H> Help");
    EXPECT_EQ(text(4, 16, 6), "Page 3");
    EXPECT_EQ(text(13, 57, 6), "Page 6");
    EXPECT_EQ(text(5, 1, 22), "A. Subject Information");
    EXPECT_EQ(attr(5, 1), colour(1));
    EXPECT_EQ(text(19, 1, 20), "K. Personal Property");
    EXPECT_EQ(text(6, 42, 7), "Subject");
    EXPECT_EQ(text(6, 71, 7), "List.#3");
    // These columns hold the vertical line, character 179, that divides the grid of page letters.
    for (int col : {49, 59, 69}) {
        EXPECT_EQ(static_cast<unsigned char>(ch(15, col)), 179);
        EXPECT_EQ(attr(15, col), colour(3));
    }
    EXPECT_EQ(text(16, 73, 2), "W.");
    EXPECT_EQ(text(19, 42, 16), "Z. Certification");
    EXPECT_EQ(text(22, 31, 16), "<PgDn> Next Menu");
    EXPECT_EQ(text(24, 57, 18), "<Alt> A - ADDENDUM");
    // Four frames.
    EXPECT_EQ(static_cast<unsigned char>(ch(4, 0)), 218);
    // 217 is a lower right corner, while 218 and 191 are the upper left and upper right ones.
    EXPECT_EQ(static_cast<unsigned char>(ch(12, 38)), 217);
    EXPECT_EQ(static_cast<unsigned char>(ch(13, 41)), 218);
    EXPECT_EQ(static_cast<unsigned char>(ch(4, 79)), 191);
    const std::string& version = shell::release_version();
    // The version ends in the last column, 79, so its start depends on its length: a text of 5
    // characters would begin in column 75.
    const int at = 80 - static_cast<int>(version.size());
    EXPECT_EQ(text(21, at, version.size()), version);
    EXPECT_EQ(attr(21, at), colour(3));
    int row = 0, col = 0;
    host::get_hw_cursor(row, col);
    EXPECT_EQ(row, 1);
    // The cursor waits between the brackets of "< >". The prompt starts in column 26 and '<' is
    // its 25th character, in column 50, so the blank is in column 51.
    EXPECT_EQ(col, 51);
    EXPECT_EQ(attr(5, 60), colour(11));
}

TEST_F(menus, section_menu_b_screen) {
    // The menu draws the current section, so it is selected before the call.
    form::select_section(1);
    keys({"\"a\""});
    form::section_menu(key::f1);
    EXPECT_EQ(text(3, 37, 6), "Menu B");
    EXPECT_EQ(text(4, 16, 6), "Page 1");
    EXPECT_NE(text(13, 16, 4), "Page");  // menu B has no fourth heading
    // The left list starts in column 2 here, one further right than in menu A.
    EXPECT_EQ(text(5, 2, 23), "A. Page One Information");
    EXPECT_EQ(text(19, 2, 9), "Q. Custom");
    EXPECT_EQ(text(5, 42, 24), "Competing Listings (456)");
    EXPECT_EQ(text(7, 74, 2), "D.");
    EXPECT_EQ(text(15, 71, 7), "Comp #6");
    EXPECT_EQ(text(18, 45, 26), "Market Data Analysis (456)");
    EXPECT_EQ(text(22, 31, 20), "<PgUp> Previous Menu");
}

TEST_F(menus, top_menu_keys_and_screen) {
    struct top_case {
        std::vector<std::string> keys;
        int result;
        int section_after;
    };
    // A section choice returns 0 and shows only in the current section. Enter and "x" are ignored
    // on the way to "b". Esc asks the exit question, and a yes is reported as F3.
    for (const top_case& c : {top_case{{"Enter", "\"x\"", "\"b\""}, 0, 1}, top_case{{"\"A\""}, 0, 0},
                              top_case{{"F3"}, key::f3, 0}, top_case{{"Alt-D"}, key::alt_d, 0},
                              top_case{{"F4"}, key::f4, 0}, top_case{{"Esc", "\"Y\""}, key::f3, 0}}) {
        form::select_section(0);
        keys(c.keys);
        EXPECT_EQ(form::top_menu(), c.result);
        EXPECT_EQ(form::current_section_index(), c.section_after);
    }
    // This depends on the order of the cases: the last one answered yes to the exit question,
    // which clears the flag. The screen checked below is also the one left by that case.
    EXPECT_FALSE(form::nav().save_on_exit);
    EXPECT_EQ(text(1, 26, 27), "Please Make a Selection < >");
    EXPECT_EQ(text(2, 35, 10), "F3 to Exit");
    EXPECT_EQ(text(5, 9, 61), "A. Employee Relocation Council - Residential Appraisal Report");
    EXPECT_EQ(text(6, 9, 16), "B. Miscellaneous");
    EXPECT_EQ(text(24, 5, 15), "<Alt> P - PRINT");
    EXPECT_EQ(text(24, 33, 14), "<Alt> D - DRAW");
    EXPECT_EQ(static_cast<unsigned char>(ch(3, 0)), 218);
    const std::string& version = shell::release_version();
    EXPECT_EQ(text(8, 80 - static_cast<int>(version.size()), version.size()), version);
    EXPECT_NE(static_cast<unsigned char>(ch(12, 0)), 179);  // one frame only
}

TEST_F(menus, f2_saves_the_report_and_stays) {
    // F2 needs a report with a file name to save; ELM12.ERC is the file looked for afterwards.
    start_report("ELM12.ERC");
    keys({"F2", "\"a\""});
    EXPECT_EQ(form::section_menu(key::f1), 'A');
    EXPECT_TRUE(std::filesystem::exists(c / "DATA" / "ELM12.ERC"));
    // The start of the bottom row is blank again once the save is done, so no message stays over
    // the menu.
    EXPECT_EQ(text(24, 0, 22), std::string(22, ' '));
}

TEST_F(menus, alt_t_shows_the_information_screen) {
    // Alt-T opens the screen, the snapshot copies it, Enter closes it and "a" ends the menu
    // underneath.
    keys({"Alt-T", "snapattr", "Enter", "\"a\""});
    EXPECT_EQ(form::section_menu(key::f1), 'A');
    const auto s = snaps();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].text(0, 0, 64), "Form: Employee Relocation Council - Residential Appraisal Report");
    EXPECT_EQ(s[0].text(1, 0, 23), "Compile version: 070792");
    EXPECT_EQ(s[0].text(2, 0, 17 + shell::release_version().size()), "Release version: " + shell::release_version());
    // From here on only the labels are compared; the figures and places after them are not
    // checked.
    EXPECT_EQ(s[0].text(4, 0, 6), "Heap: ");
    EXPECT_EQ(s[0].text(5, 0, 10), "_memavl()=");
    EXPECT_EQ(s[0].text(9, 0, 20), "Free system memory: ");
    EXPECT_EQ(s[0].text(13, 0, 22), "Screen Swap Location: ");
    EXPECT_EQ(s[0].text(15, 0, 18), "AW Swap Location: ");
    // Back in the menu afterwards.
    EXPECT_EQ(text(3, 37, 6), "Menu A");
}

}  // namespace
