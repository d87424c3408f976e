// The page-end question: where each answer sends the cursor or with which key the page is left.
#include <gtest/gtest.h>

#include "form/field_entry.h"
#include "form/page_end.h"
#include "nav_fixture.h"

namespace {

using nav_test::pages;
namespace key = console::key;

// Queues keys first, then runs form::enter_fields on a freshly opened page and checks what comes
// out. Two results matter: the key the call returns, and form::nav().field, the 0-based field the
// cursor ended on. Typically the first key ends the entry and raises the question, the second
// answers it, and a closing F1 gets out of the page when the answer put the cursor back into it.
// Pages are reopened between cases because a call moves the shared cursor state in form::nav().
class page_end : public pages {};

TEST_F(page_end, AnswersOnSubjectPageGoBackIntoThePage) {
    struct back_case {
        const char* name;
        int answer;
        int field;  // 0-based
    };
    // AA-1 has 14 records; the last three are options, so field 11 is the last editable one.
    const back_case cases[] = {
        {"5 goes half-way, to City:", '5', 5},
        {"0 goes to the first field", '0', 0},
        {"9 goes to Legal Description:", '9', 9},
        {"Up goes to the last editable field", key::up, 10},
        {"Ctrl-E as Up", 0x05, 10},
        {"N goes to the first field", 'N', 0},
        {"n is taken as N", 'n', 0},
        {"Down goes to the first field", key::down, 0},
    };
    // F10 raises the question, the answer moves the cursor, and F1 then leaves without a second
    // question, so nav().field still shows where the answer led. With 11 editable fields a digit n
    // lands on n * 11 / 10 in whole numbers: 5 gives 5 and 9 gives 9.
    for (const back_case& c : cases) {
        SCOPED_TRACE(c.name);
        open_page(0, 'A');
        console::push_keys({key::f10, c.answer, key::f1});
        EXPECT_EQ(form::enter_fields(false, 0), key::f1);
        EXPECT_EQ(form::nav().field, c.field);
    }
}

TEST_F(page_end, AnswersThatLeaveThePage) {
    // leaves_with is what enter_fields returns. It equals ending_key when the answer is a plain
    // yes, and otherwise depends on the answer.
    struct leave_case {
        const char* name;
        int ending_key;
        int answer;
        int leaves_with;
    };
    const leave_case cases[] = {
        {"Y leaves with the ending key", key::f10, 'Y', key::f10},
        {"Enter counts as Y", key::f10, key::enter, key::f10},
        {"F3 leaves with F3", key::f10, key::f3, key::f3},
        {"F10 leaves with Esc: the next page asks again", key::f10, key::f10, key::esc},
        {"Shift-F10 leaves with Esc", key::f10, key::shift_f10, key::esc},
        {"PgDn leaves with PgDn", key::f10, key::pgdn, key::pgdn},
        {"PgUp leaves with PgUp", key::f10, key::pgup, key::pgup},
        {"Shift-F1 leaves for the menu", key::f10, key::shift_f1, key::shift_f1},
        {"a screen letter jumps", key::f10, 'D', 'D'},
        {"a lower-case screen letter jumps too", key::f10, 'e', 'E'},
        {"the current letter jumps to the screen's first page", key::f10, 'A', 'A'},
        {"Y after Enter on the last field", key::enter, 'Y', key::enter},
    };
    for (const leave_case& c : cases) {
        SCOPED_TRACE(c.name);
        open_page(0, 'A');
        // Enter on the last editable field (the rights group) leaves the page.
        const int start = c.ending_key == key::enter ? 10 : 0;
        // No closing F1 is queued here, because the answer itself has to end the call. Enter
        // leaves the page just from the last editable field, hence the start at field 10 for that
        // case; F10 works from field 0.
        console::push_keys({c.ending_key, c.answer});
        EXPECT_EQ(form::enter_fields(false, start), c.leaves_with);
    }
}

TEST_F(page_end, UnknownAnswersAskAgainAndTheRowIsBlankedAfterwards) {
    open_page(0, 'A');
    // Y and N are no screen letters; "!" and Home are no answers.
    console::push_keys({key::f10, '!', key::home, 'Y'});
    // F10 comes back because Y confirms the key that raised the question, not one of the two
    // ignored keys in between.
    EXPECT_EQ(form::enter_fields(false, 0), key::f10);
    EXPECT_EQ(text_at(24, 0, 22), std::string(22, ' '));
}

TEST_F(page_end, ShiftF10ThenSectionLetterMakesThatSectionCurrent) {
    open_page(0, 'A');
    // The saved position is set to non-zero values so that the zeros checked below prove the
    // section change cleared it.
    form::nav().saved_letter = 'D';
    form::nav().saved_field = 4;
    console::push_keys({key::shift_f10, 'B'});
    EXPECT_EQ(form::enter_fields(false, 0), key::f1);
    EXPECT_EQ(form::current_section_index(), 1);
    EXPECT_EQ(form::nav().saved_letter, 0);
    EXPECT_EQ(form::nav().saved_field, 0);
}

TEST_F(page_end, OnAGridPageTheAnswersStayInTheCurrentColumn) {
    struct grid_case {
        const char* name;
        int answer;
        int field;
    };
    // Column 2 of the listings grid holds fields 18 to 36 (0-based).
    const grid_case cases[] = {
        {"0 is the column's first field", '0', 18},
        {"5 is half-way down the column", '5', 18 + (5 * 19) / 10},
        {"Up is the column's last field", key::up, 36},
        {"N is the column's first field", 'N', 18},
    };
    // Column 2 has 19 fields, so the answer 5 goes to 18 + 95 / 10 = 27. Entry begins at
    // start_field, which puts the cursor inside the column whose bounds the answers must respect.
    for (const grid_case& c : cases) {
        SCOPED_TRACE(c.name);
        open_page(0, 'M');
        ASSERT_EQ(form::nav().comparable_column, 2);
        console::push_keys({key::f10, c.answer, key::f1});
        EXPECT_EQ(form::enter_fields(false, form::nav().start_field), key::f1);
        EXPECT_EQ(form::nav().field, c.field);
    }
}

TEST_F(page_end, PageKeysLeaveWithoutTheQuestion) {
    for (const int k : {key::f1, key::shift_f1, key::pgup, key::pgdn}) {
        open_page(0, 'A');
        console::push_keys({k});
        EXPECT_EQ(form::enter_fields(false, 0), k);
        // An empty queue shows that the one key was used up and that nothing was pushed back for a
        // later read.
        EXPECT_EQ(console::peek_pushed_key(), 0);
    }
    open_page(0, 'A');
    console::push_keys({key::up});  // from the first field: the previous page
    // Moving up past the first field gives -1, which callers must tell apart from a key code.
    EXPECT_EQ(form::enter_fields(false, 0), -1);
}

TEST_F(page_end, F4LeavesOnlyFromTheMenu) {
    open_page(0, 'A');
    // With the menu flag false F4 has no effect, so F1 is needed to end the call.
    console::push_keys({key::f4, key::f1});
    EXPECT_EQ(form::enter_fields(false, 0), key::f1);
    open_page(0, 'A');
    console::push_keys({key::f4});
    EXPECT_EQ(form::enter_fields(true, 0), key::f4);
    EXPECT_EQ(text_at(24, 10, 4), "MENU");
}

TEST_F(page_end, ZapAnsweredYesLeavesWithAltZ) {
    open_page(0, 'A');
    console::push_keys({key::alt_z, 'N', key::f1});
    EXPECT_EQ(form::enter_fields(false, 0), key::f1);
    open_page(0, 'A');
    console::push_keys({key::alt_z, 'Y'});
    // Here just the returned key counts; form::navigate does the clearing of the page.
    EXPECT_EQ(form::enter_fields(false, 0), key::alt_z);
}

}  // namespace
