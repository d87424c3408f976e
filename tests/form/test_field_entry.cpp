// The field entry loop: moving between fields, the number rules of edited fields, modes, prompts and inert keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/colours.h"
#include "console/keyboard.h"
#include "form/field_entry.h"
#include "form/pages.h"
#include "nav_fixture.h"
#include "shell/block.h"

namespace {

using nav_test::pages;
namespace key = console::key;

// Most of these tests open a page, queue keys with console::push_keys and run form::enter_fields,
// which reads those keys and returns the one that ended the entry. F1 is the key that ends it, so
// it is queued last; without it the loop would have no end. Results are then read from
// form::nav(), from the field values and from the screen cells. The two number tests and the
// right-aligned text test skip the loop and call the finishing functions directly on a field
// record.
class field_entry : public pages {
protected:
    // An editor that types the text over the first value it edits and ends
    // with the key; the fields after it are left as they are.
    void type_into(std::string text, int end_key) {
        // The done flag lives inside the stored mutable lambda, so it survives from call to call.
        // The first call pushes the end key and returns the text; later calls return the field's
        // own value and push nothing, so the keys queued by the test drive the rest. Each
        // type_into installs a new editor with done false again.
        form::services().edit_text = [text, end_key, done = false](form::field_record& f, int, bool) mutable {
            if (done) return std::string(f.value);
            done = true;
            console::push_key(end_key);
            return text;
        };
    }
    // A screen cell is a pair of bytes; index 1 is the colour attribute.
    static std::uint8_t attr(int row, int col) { return host::cell(row, col)[1]; }
};

// finish_number right-aligns a value only if the typed text is a clean number and the end key is
// Enter, Tab or Shift-Tab; otherwise the text comes back unchanged. Blanks around the number do
// not count against it.
TEST_F(field_entry, NumbersAreFormattedOnlyWhenCleanAndEndedByEnterOrTab) {
    // AA-2 record 11, "Current List Price:": type 5, length 15, no decimals.
    const form::field_record& price = form::aa2_fields[10];
    // The variants are copies, so the shared field table stays as it is for other tests.
    form::field_record two_decimals = price;
    // With this colour value the result carries two decimals: "1234.5" becomes "1234.50", 7
    // characters after 8 blanks in the width of 15.
    two_decimals.colour = 0x26;
    form::field_record adjust = price;
    adjust.type = 0x09;
    // A width of 6 leaves two blanks before "-500" and three before "500".
    adjust.length = 6;
    struct number_case {
        const char* name;
        const form::field_record* field;
        std::string typed;
        int end_key;
        std::string want;
    };
    // The padding is the width less the text: 15 - 6 = 9 blanks for "250000" and 15 - 4 = 11 for
    // "250K", which is aligned but not expanded to 250000.
    const number_case cases[] = {
        {"Enter right-aligns into the width", &price, "250000", key::enter, std::string(9, ' ') + "250000"},
        {"Tab formats too", &price, "250000", key::tab, std::string(9, ' ') + "250000"},
        {"Shift-Tab formats too", &price, " 250000 ", key::shift_tab, std::string(9, ' ') + "250000"},
        {"Up leaves it as typed", &price, "250000", key::up, "250000"},
        {"PgDn leaves it as typed", &price, "250000", key::pgdn, "250000"},
        {"the field's decimals", &two_decimals, "1234.5", key::enter, std::string(8, ' ') + "1234.50"},
        {"K notation is kept", &price, "250K", key::enter, std::string(11, ' ') + "250K"},
        {"text after the number: as typed", &price, "250000 firm", key::enter, "250000 firm"},
        {"words without a digit are no zero", &price, "see addendum", key::enter, "see addendum"},
        {"an empty field is a zero: the blank zero text", &price, "", key::enter, ""},
        {"a negative adjustment", &adjust, "-500", key::enter, "  -500"},
        {"a positive adjustment without the sign option", &adjust, "500", key::enter, "   500"},
    };
    for (const number_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(form::finish_number(*c.field, c.typed, c.end_key), c.want);
    }
}

TEST_F(field_entry, PlusSignAndZeroTextFromTheShellBlock) {
    form::field_record adjust = form::aa2_fields[10];
    adjust.type = 0x09;
    adjust.length = 6;
    // A non-zero byte puts a plus before positive numbers. "+500" takes 4 of the 6 places, leaving
    // two blanks, and a negative number looks the same with or without the option.
    shell::set_block_byte(shell::off::plus_sign, 1);
    EXPECT_EQ(form::finish_number(adjust, "500", key::enter), "  +500");
    EXPECT_EQ(form::finish_number(adjust, "-500", key::enter), "  -500");
    // The option goes back to 0 so that the zero text cases run without it.
    shell::set_block_byte(shell::off::plus_sign, 0);

    const char* none = "N/A";
    // The zero text is stored in the shell block byte by byte and stands in for a zero result. Its
    // 3 characters in a width of 15 leave 12 blanks.
    for (int i = 0; none[i]; ++i) shell::set_block_byte(shell::off::zero_texts + i, static_cast<std::uint8_t>(none[i]));
    const form::field_record& price = form::aa2_fields[10];
    EXPECT_EQ(form::finish_number(price, "N/A", key::enter), std::string(12, ' ') + "N/A");
    EXPECT_EQ(form::finish_number(price, "0", key::enter), std::string(12, ' ') + "N/A");
    EXPECT_EQ(form::finish_number(price, "", key::enter), std::string(12, ' ') + "N/A");
    // The zero text is matched by exact case. "n/a" does not match and holds no digit, so it stays
    // as typed.
    EXPECT_EQ(form::finish_number(price, "n/a", key::enter), "n/a");
}

// finish_rtext drops the trailing blanks and pads on the left: "2.1  " in a width of 8 becomes 5
// blanks and "2.1". Like numbers, text is left alone when Down ends the edit, and an all-blank
// value is returned untouched.
TEST_F(field_entry, RightAlignedText) {
    form::field_record f = form::aa2_fields[10];
    f.type = 0x0D;
    f.length = 8;
    EXPECT_EQ(form::finish_rtext(f, "2.1  ", key::enter), "     2.1");
    EXPECT_EQ(form::finish_rtext(f, "2.1  ", key::down), "2.1  ");
    EXPECT_EQ(form::finish_rtext(f, "   ", key::enter), "   ");
}

TEST_F(field_entry, TheEditedNumberIsStoredAndDrawn) {
    type_into("250000", key::enter);
    open_page(0, 'A', 1);
    console::push_keys({key::f1});
    // The editor's Enter is taken before the queued F1, so the loop first moves to field 11 and
    // ends there.
    EXPECT_EQ(form::enter_fields(false, 10), key::f1);
    EXPECT_STREQ(form::aa2_fields[10].value, "         250000");
    EXPECT_EQ(text_at(16, 23, 15), "         250000");
    // Column 37 is the last cell of the value, 23 + 15 - 1, so the colour must reach the end of
    // the field.
    EXPECT_EQ(attr(16, 37), console::colour_attr(7));
    EXPECT_EQ(form::nav().field, 11);  // Enter moved on to "Agent:"

    // A value longer than the field is cut to its length.
    type_into(std::string(60, 'x'), key::f1);
    open_page(0, 'A');
    EXPECT_EQ(form::enter_fields(false, 0), key::f1);
    // 60 characters are typed and 52 are kept, which keeps the terminating zero inside the field's
    // buffer.
    EXPECT_EQ(std::strlen(form::aa1_fields[0].value), 52u);
}

// The mode text and prompt colours change as a field is entered and left, so they are checked
// inside the service hooks, while enter_fields is still running.
TEST_F(field_entry, ModeTextAndPrompts) {
    struct mode_case {
        char letter;
        int offset;
        int field;
        const char* mode;
    };
    const mode_case cases[] = {
        {'A', 0, 0, " TEXT  "}, {'A', 0, 1, "CHECK  "}, {'A', 1, 10, "NUMBER "}, {'D', 1, 0, "CHECK  "},
    };
    for (const mode_case& c : cases) {
        SCOPED_TRACE(c.mode);
        open_page(0, c.letter, c.offset);
        // The hook returns next unchanged, so watching the exit does not alter where the loop
        // goes.
        form::services().run_exit_hooks = [&](int next, int) {
            const form::field_record& f = form::page_at(form::nav().page).fields[static_cast<std::size_t>(c.field)];
            EXPECT_EQ(text_at(24, 73, 7), c.mode);
            EXPECT_EQ(attr(f.prompt_row, f.prompt_column), console::colour_attr(4)) << "prompt back to colour 4";
            return next;
        };
        // The prompt is written in colour 5 while the field is edited.
        form::services().documents = [&](form::field_record& f) {
            EXPECT_EQ(attr(f.prompt_row, f.prompt_column), console::colour_attr(5));
            return 0;
        };
        // F6 brings in the documents hook while the field is still being edited; F1 then leaves
        // the field and runs the exit hook.
        console::push_keys({key::f6, key::f1});
        form::enter_fields(false, c.field);
        // Both hooks refer to the current case. Clearing them keeps them from running with its
        // field number on the next page.
        form::services() = form::entry_services{};
    }
    EXPECT_EQ(text_at(0, 0, 7), "AD-2-1 ");
}

TEST_F(field_entry, GridPromptsShareRow23) {
    open_page(0, 'M');
    // Page M takes its fields from the al1 table, and index 18 is the field where its entry
    // starts.
    const form::field_record& f = form::al1_fields[18];
    form::services().documents = [&](form::field_record&) {
        EXPECT_EQ(text_at(23, f.prompt_column, 15), "*** Address ***");
        EXPECT_EQ(attr(23, f.prompt_column), console::colour_attr(5));
        return 0;
    };
    console::push_keys({key::f6, key::f1});
    form::enter_fields(false, form::nav().start_field);
    // On this page the prompt is blanked when the field is left, not just recoloured, because
    // other fields write their prompts on the same row.
    EXPECT_EQ(text_at(23, f.prompt_column, 15), std::string(15, ' '));
}

TEST_F(field_entry, TabAndShiftTabStayOnTheScreenRow) {
    struct tab_case {
        const char* name;
        int start;
        int tab_key;
        int field;
    };
    const tab_case cases[] = {
        {"a row with one field stays", 0, key::tab, 0},
        {"Shift-Tab on a row with one field stays", 0, key::shift_tab, 0},
        {"State: to Zip+4:", 7, key::tab, 8},
        {"Zip+4: wraps to State:", 8, key::tab, 7},
        {"Shift-Tab from State: wraps to Zip+4:", 7, key::shift_tab, 8},
    };
    for (const tab_case& c : cases) {
        SCOPED_TRACE(c.name);
        open_page(0, 'A');
        // One Tab and then F1, so nav().field shows where that single move landed.
        console::push_keys({c.tab_key, key::f1});
        form::enter_fields(false, c.start);
        EXPECT_EQ(form::nav().field, c.field);
    }
}

TEST_F(field_entry, EnterDownAndUpMoveOverEditableFields) {
    open_page(0, 'A');
    // Past the occupant group's options to "Property Address:", then back.
    console::push_keys({key::enter, key::down, key::up, key::f1});
    form::enter_fields(false, 0);
    EXPECT_EQ(form::nav().field, 1);
    open_page(0, 'A');
    // Down reaches field 1, and typing '2' there moves on to field 4 without an Enter.
    console::push_keys({key::down, '2', key::f1});
    form::enter_fields(false, 0);
    EXPECT_EQ(form::nav().field, 4);
}

TEST_F(field_entry, KeysOfLaterWorkAreHarmless) {
    open_page(0, 'A');
    std::strcpy(form::aa1_fields[0].value, "Ann Owner");
    // These keys come before F1 in the queue, so the loop has to read and pass over each of them.
    // An unchanged value, field number and save flag show that none of them acted.
    const int inert[] = {key::f6, 0x8300, 0x1800, 0x2D00, key::alt_1, 0x7D00, 0x5E00, 0x6300,
                         key::alt_c, key::alt_e, key::alt_m, key::alt_r, key::right, key::f8, 0x04, key::home};
    std::vector<int> keys(std::begin(inert), std::end(inert));
    keys.push_back(key::f1);
    console::push_keys(keys);
    EXPECT_EQ(form::enter_fields(false, 0), key::f1);
    EXPECT_STREQ(form::aa1_fields[0].value, "Ann Owner");
    EXPECT_EQ(form::nav().field, 0);
    EXPECT_TRUE(form::nav().save_on_exit);
}

TEST_F(field_entry, F2SavesAtOnce) {
    open_page(0, 'A');
    // Without this check a report already on disk would let the test pass even if F2 did nothing.
    ASSERT_FALSE(report_written());
    console::push_keys({key::f2, key::f1});
    form::enter_fields(false, 0);
    EXPECT_TRUE(report_written());
}

}  // namespace
