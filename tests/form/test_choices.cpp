// Choice groups and marks: accelerators, "'" marks, shifted digits, Space and "0", type 3 comments.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "console/keyboard.h"
#include "form/choices.h"
#include "form/field_entry.h"
#include "form/pages.h"
#include "nav_fixture.h"

namespace {

using nav_test::pages;
namespace key = console::key;

// The helpers read and write the marks straight in the form's records, so a test can set up a
// group and check it without going through the keyboard code.
class choices : public pages {
protected:
    // The occupant group of AA-1: records 2-4 (homeowner, tenant, vacant).
    static std::string marks() {
        // An unmarked choice becomes '.', so the whole group compares as one three-character
        // string such as "X.X".
        std::string m;
        for (int i = 1; i <= 3; ++i) m.push_back(form::aa1_fields[i].value[0] ? form::aa1_fields[i].value[0] : '.');
        return m;
    }
    static void set_marks(const char* m) {
        for (int i = 0; i < 3; ++i) {
            // Array index i + 1 skips the record in front of the group. The zero in the second
            // byte keeps each value a one-character string whatever was there before.
            form::aa1_fields[i + 1].value[0] = m[i] == '.' ? 0 : m[i];
            form::aa1_fields[i + 1].value[1] = 0;
        }
    }
};

TEST_F(choices, GroupKeysOnTheOccupantGroup) {
    struct group_case {
        const char* name;
        const char* before;
        std::vector<int> keys;  // F1 follows them
        const char* after;
        int field;  // where the cursor ends (0-based)
    };
    // Field 4 is the first one after the group at indices 1 to 3, so an expected 4 means the key
    // finished the group and 1 means the cursor stayed. For example, '2' turns "X.X" into ".X."
    // and moves on, while '@', the shifted 2, turns "X.." into "XX." and stays.
    const group_case cases[] = {
        {"2 marks the second choice only", "X.X", {'2'}, ".X.", 4},
        {"' 2 T marks choice 2 with T", "X..", {'\'', '2', 'T'}, ".T.", 4},
        {"a shifted digit adds a mark without clearing", "X..", {'@'}, "XX.", 1},
        {"' then a shifted digit adds the next key as mark", "X..", {'\'', '#', 'Q'}, "X.Q", 1},
        {"a shifted digit beyond the group beeps", "X..", {'$'}, "X..", 1},
        {"' with a digit beyond the group falls to the other keys", "X..", {'\'', '7'}, "...", 1},
        {"' 2 and a key that is not printable stays", "X..", {'\'', '2', key::home}, "X..", 1},
        {"Space clears the group", "XX.", {' '}, "...", 1},
        {"0 clears the group", ".X.", {'0'}, "...", 1},
        {"a letter clears the group and stays", ".X.", {'q'}, "...", 1},
        {"a command key of another screen keeps the marks", ".X.", {key::alt_a, key::home}, ".X.", 1},
    };
    for (const group_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is opened afresh and the marks set for each case, so no case depends on the one
        // before it.
        open_page(0, 'A');
        set_marks(c.before);
        std::vector<int> keys = c.keys;
        // F1 ends the entry loop. Without it, enter_fields would run out of queued keys in the
        // cases that stay on the group.
        keys.push_back(key::f1);
        console::push_keys(keys);
        EXPECT_EQ(form::enter_fields(false, 1), key::f1);
        EXPECT_EQ(marks(), c.after);
        EXPECT_EQ(form::nav().field, c.field);
    }
}

TEST_F(choices, MarksAreDrawnAndZeroShowsTheChoiceNumbers) {
    open_page(0, 'A');
    console::push_keys({'2', key::f1});
    form::enter_fields(false, 1);
    // Columns 14, 28 and 39 of row 6 hold the three choices; only the one marked by '2' shows X.
    EXPECT_EQ(host::cell(6, 14)[0], '_');
    EXPECT_EQ(host::cell(6, 28)[0], 'X');
    EXPECT_EQ(host::cell(6, 39)[0], '_');

    open_page(0, 'A');
    // The beep counter keeps running between calls, so the test compares against a reading taken
    // just before the key.
    const unsigned beeps = host::beep_count();
    console::push_keys({'0', key::f1});
    form::enter_fields(false, 1);
    EXPECT_EQ(std::string() + char(host::cell(6, 14)[0]) + char(host::cell(6, 28)[0]) + char(host::cell(6, 39)[0]),
              "123");
    EXPECT_EQ(host::beep_count(), beeps);
}

// A group of the kind this form lacks: type 8 (no custom or multiple marks)
// and a type 1 single mark, as bare records.
TEST(ChoiceKinds, PlainGroupAndSingleMark) {
    // The records hold bare pointers into these buffers, so the buffers are declared first and
    // outlive them. The empty braces zero them, which makes each value start as an empty string.
    std::array<std::array<char, 4>, 4> buffers{};
    std::array<form::field_record, 4> f = {{
        {0, 0, "", 0x08, 5, 10, 1, 0x06, 2, nullptr},
        {0, 0, "", 0x04, 5, 20, 1, 0x06, 0, nullptr},
        {0, 0, "", 0x04, 5, 30, 1, 0x06, 0, nullptr},
        {0, 0, "", 0x01, 7, 10, 1, 0x06, 0, nullptr},
    }};
    for (std::size_t i = 0; i < f.size(); ++i) f[i].value = buffers[i].data();
    report_test::start_headless();

    // The head at index 0 announces two options, and the two 0x04 records follow it, so the group
    // counts 1 + 2 = 3. The record at index 3 is outside it.
    EXPECT_EQ(form::group_size(f, 0), 3);
    // choice_key takes the key as an argument and writes the mark itself, so no key queue is
    // needed here. '3' counts from the head and lands on f[2].
    EXPECT_EQ(form::choice_key(f, 0, '3', false).move, form::choice_move::next);
    EXPECT_STREQ(f[2].value, "X");
    // No shifted digits and no "'" on a type 8 group: they clear it and beep.
    const unsigned beeps = host::beep_count();
    EXPECT_EQ(form::choice_key(f, 0, '@', false).move, form::choice_move::stay);
    EXPECT_STREQ(f[2].value, "");
    EXPECT_EQ(host::beep_count(), beeps + 1);

    // A single mark stores the typed character as it is, here 'v', instead of the X that a digit
    // puts into a group.
    EXPECT_EQ(form::choice_key(f, 3, 'v', false).move, form::choice_move::next);
    EXPECT_STREQ(f[3].value, "v");
    EXPECT_EQ(form::choice_key(f, 3, key::left, false).move, form::choice_move::stay);
    EXPECT_EQ(host::beep_count(), beeps + 1);  // Left is quiet
    // Neither this key nor Left moves on or changes the mark, but this one adds a beep to the
    // count reached above.
    EXPECT_EQ(form::choice_key(f, 3, 0x1000, false).move, form::choice_move::stay);
    EXPECT_EQ(host::beep_count(), beeps + 2);
    EXPECT_EQ(form::choice_key(f, 3, ' ', false).move, form::choice_move::stay);
    EXPECT_STREQ(f[3].value, "");
}

// A type 3 head keeps either a mark or a whole comment in the same value, so the tests check that
// one form replaces the other and that the options' marks go with it.
class comments : public pages {
protected:
    // AD-2 record 1: "Employment Stability", a type 3 head with three options.
    form::field_record* head() { return &form::ad2_fields[0]; }
};

TEST_F(comments, AnyOtherKeyOpensTheCommentWithTheKeyPassedOn) {
    int first_key = 0;
    form::services().edit_text = [&](form::field_record& f, int, bool) {
        EXPECT_EQ(f.row, 6);
        EXPECT_EQ(f.column, 47);
        first_key = console::get_key();
        console::push_key(key::enter);
        return std::string(1, static_cast<char>(first_key)) + "ood, stable";
    };
    open_page(0, 'D', 1);
    // The head and an option are both marked beforehand, so the test sees the comment overwrite
    // the first and clear the second.
    head()->value[0] = 'X';
    head()->value[1] = 0;
    form::ad2_fields[2].value[0] = 'X';
    console::push_keys({'G', key::f1});
    EXPECT_EQ(form::enter_fields(false, 0), key::f1);
    EXPECT_EQ(first_key, 'G');
    EXPECT_STREQ(head()->value, "Good, stable");
    EXPECT_STREQ(form::ad2_fields[2].value, "");
    EXPECT_EQ(form::nav().field, 4);  // Enter moved past the group
    EXPECT_EQ(text_at(6, 47, 12), "Good, stable");
}

TEST_F(comments, AnEmptyCommentDrawsTheChoicesAgainAndNoEditorKeepsTheMarks) {
    open_page(0, 'D', 1);
    form::ad2_fields[1].value[0] = 'X';
    console::push_keys({'G', key::f1});  // no editor installed: nothing is lost
    form::enter_fields(false, 0);
    EXPECT_STREQ(form::ad2_fields[1].value, "X");

    // This editor consumes the 'G' and returns nothing, as if the user had typed no comment. It
    // pushes F1 itself, which is why only 'G' is queued below.
    form::services().edit_text = [](form::field_record&, int, bool) {
        console::get_key();
        console::push_key(key::f1);
        return std::string();
    };
    open_page(0, 'D', 1);
    console::push_keys({'G'});
    EXPECT_EQ(form::enter_fields(false, 0), key::f1);
    EXPECT_STREQ(head()->value, "");
    EXPECT_STREQ(form::ad2_fields[1].value, "");
    EXPECT_EQ(host::cell(6, form::ad2_fields[1].column)[0], '_');
}

TEST_F(comments, MarksReplaceAComment) {
    open_page(0, 'D', 1);
    std::strcpy(head()->value, "Typical");
    // The text was put into the value after the page was drawn, so it has to be drawn again before
    // the test can tell whether the mark removes it from the screen.
    form::show_page();
    console::push_keys({'2', key::f1});
    form::enter_fields(false, 0);
    EXPECT_STREQ(head()->value, "");
    EXPECT_STREQ(form::ad2_fields[1].value, "X");
    EXPECT_EQ(host::cell(6, 47)[0], '_');
    // The '_' at column 47 replaces only the first letter, so the rest of "Typical", from column
    // 48, is checked separately.
    EXPECT_NE(text_at(6, 48, 6), "ypical");
}

}  // namespace
