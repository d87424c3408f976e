// Editing a text field with edit_text: typing and wrapping, the buffer limits, the mode byte, the exits and the overflow.
#include "text_fixture.h"

#include "shell/block.h"
#include "shell/segment.h"
#include "support/segment.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

using namespace text_test;
namespace key = console::key;

namespace {

constexpr int ctrl_t = 0x14, ctrl_y = 0x19, ctrl_v = 0x16, alt_f6 = 0x6D00, ctrl_k = 0x0B;

class text_edit : public text_test::text_test {};

TEST_F(text_edit, typed_text_shows_at_once_and_enter_hands_the_key_back) {
    draw_empty(legal());
    addendum::INIT_TEXT("");
    EXPECT_EQ(edit(0, {'L', 'o', 't', ' ', '9', key::enter}), key::enter);
    EXPECT_EQ(std::string(addendum::text_buffer()), "Lot 9");
    EXPECT_EQ(row_text(13, 22, 6), "Lot 9_");
    EXPECT_EQ(attr_at(13, 22), colour(7));
    EXPECT_EQ(attr_at(13, 27), colour(6));
    EXPECT_EQ(addendum::cursor().col, 27);
    EXPECT_EQ(row_text(24, 1, 9), " INSERT  ");
}

TEST_F(text_edit, typing_into_the_upper_row_moves_to_the_lower_row_only_at_a_word_end) {
    draw_empty(legal());
    addendum::INIT_TEXT("");
    type(std::string(34, 'a') + " word next");
    EXPECT_EQ(addendum::line_table()[0].upper.borrow, 4);
    EXPECT_EQ(row_text(13, 57, 4), "word");
    EXPECT_EQ(row_text(14, 10, 5), "next_");
    EXPECT_EQ(ch_at(14, 54), ' ');  // the lower row ends four columns early
    EXPECT_EQ(addendum::cursor().row, 14);
    EXPECT_EQ(addendum::cursor().col, 14);
}

TEST_F(text_edit, a_word_reaching_the_lower_row_end_is_carried_or_cut) {
    struct wrap_case {
        const char* name;
        int lead;       // characters of the first word of the lower row
        int word;       // the word typed up to the row end
        int carried;    // how many of its characters go to the next pair
    };
    const std::vector<wrap_case> cases = {
        // 34 columns of lead and space leave 14 for a 15-character word:
        // the look-back finds the space and the whole word moves down.
        {"15-character word", 33, 15, 15},
        // 24 characters of a 25-character word stand before the end; the
        // look-back of 20 finds no space, so the row keeps them.
        {"25-character word", 23, 25, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill_screen();
        draw_empty(legal());
        addendum::INIT_TEXT("");
        // 35 characters and a space close the upper row with no borrow.
        type(std::string(35, 'a') + " " + std::string(static_cast<std::size_t>(c.lead), 'b') + " " +
             std::string(static_cast<std::size_t>(c.word), 'c'));
        EXPECT_EQ(addendum::line_table()[0].upper.borrow, 0);
        const int word_col = 10 + c.lead + 1;
        const int kept = c.word - c.carried;
        EXPECT_EQ(row_text(14, word_col, kept), std::string(static_cast<std::size_t>(kept), 'c'));
        EXPECT_EQ(row_text(14, word_col + kept, 58 - word_col - kept),
                  std::string(static_cast<std::size_t>(58 - word_col - kept), '_'));
        EXPECT_EQ(row_text(15, 10, c.carried + 1), std::string(static_cast<std::size_t>(c.carried), 'c') + "_");
        EXPECT_EQ(addendum::cursor().row, 15);
        EXPECT_EQ(addendum::cursor().col, 10 + c.carried);
        EXPECT_EQ(addendum::text_length(), 36 + c.lead + 1 + c.word);
    }
}

TEST_F(text_edit, inserted_text_pushes_a_word_into_the_margin_until_a_cursor_key) {
    draw_empty(legal());
    // The lower row is full up to its last column with "... cccc".
    addendum::INIT_TEXT((std::string(35, 'a') + " " + std::string(43, 'b') + " cccc").c_str());
    EXPECT_EQ(row_text(14, 54, 4), "cccc");
    // Two characters typed at the start of the lower row push "cccc" past the
    // end: it stays on the row in the margin colour while keys are typed.
    bool complete = true;
    int overrun = 0;
    std::string margin;
    std::uint8_t margin_attr = 0;
    addendum::text_hooks().documents_busy = [] { return true; };
    addendum::text_hooks().document_key = [&](int k) {
        if (k == key::f10) {
            complete = addendum::display_complete();
            overrun = addendum::line_table()[0].lower.overrun;
            margin = row_text(14, 56, 4);
            margin_attr = attr_at(14, 59);
        }
        return addendum::doc_answer::process;
    };
    EXPECT_EQ(edit(36, {'x', 'y', key::f10}), key::f10);
    EXPECT_FALSE(complete);
    EXPECT_GT(overrun, 0);
    EXPECT_EQ(margin, "cccc");
    EXPECT_EQ(margin_attr, colour(9));
    // Leaving the field finishes the redraw: the word wraps.
    EXPECT_TRUE(addendum::display_complete());
    EXPECT_EQ(row_text(14, 10, 3), "xyb");
    EXPECT_EQ(row_text(14, 56, 4), "__  ");
    EXPECT_EQ(row_text(15, 10, 5), "cccc_");
    EXPECT_EQ(addendum::cursor().index, 38);
}

TEST_F(text_edit, buffer_limits_at_997_and_998_characters) {
    addendum::SCREEN_CONVERT(form::text_layouts[37]);
    const std::string full(998, 'q');
    addendum::INIT_TEXT((std::string(997, 'q') + "z").c_str());
    // An insert at index 0 drops the last character to make room.
    EXPECT_EQ(edit(0, {'x', key::enter}), key::enter);
    EXPECT_EQ(addendum::text_length(), 998);
    EXPECT_EQ(addendum::text_buffer()[0], 'x');
    EXPECT_EQ(addendum::text_buffer()[997], 'q');
    // Inserting at index 998 is refused with a beep.
    const unsigned beeps = host::beep_count();
    EXPECT_FALSE(addendum::insert_char(998, 'y'));
    EXPECT_EQ(host::beep_count(), beeps + 1);
    EXPECT_EQ(addendum::text_length(), 998);
    EXPECT_TRUE(addendum::insert_char(997, 'y'));
    EXPECT_EQ(addendum::text_buffer()[997], 'y');
    EXPECT_EQ(addendum::text_length(), 998);
    EXPECT_EQ(addendum::insert_string(5, "abc"), 0);
}

TEST_F(text_edit, overtype_replaces_and_appends) {
    draw_empty(legal());
    addendum::INIT_TEXT("abcd");
    addendum::set_insert_mode(false);
    EXPECT_EQ(edit(1, {'X', 'Y', 'Z', 'W', key::enter}), key::enter);
    EXPECT_EQ(std::string(addendum::text_buffer()), "aXYZW");
    addendum::set_insert_mode(true);
}

TEST_F(text_edit, cursor_keys_exit_at_the_ends_and_push_the_key_back) {
    struct exit_case {
        const char* name;
        int start, key;
        bool exits;
    };
    const std::vector<exit_case> cases = {
        {"Right at the end", 5, key::right, true},
        {"Right inside", 2, key::right, false},
        {"Left at index 0", 0, key::left, true},
        {"Left inside", 3, key::left, false},
        {"Up at index 0", 0, key::up, true},
        {"Down on the last character", 4, key::down, true},
        {"Down at the end", 5, key::down, true},
        {"Tab", 2, key::tab, true},
        {"PgDn", 2, key::pgdn, true},
        {"F3", 2, key::f3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        draw_empty(legal());
        addendum::INIT_TEXT("hello");
        const int back = edit(c.start, {c.key, key::f10});
        if (c.exits) {
            EXPECT_EQ(back, c.key);
            EXPECT_EQ(console::get_key(), key::f10);  // the rest stays unread
        } else {
            EXPECT_EQ(back, key::f10);
        }
    }
}

TEST_F(text_edit, up_and_down_keep_the_column_across_rows) {
    draw_empty(legal());
    // Upper row from column 22, lower rows from column 10.
    addendum::INIT_TEXT((std::string(35, 'a') + " " + std::string(47, 'b') + " " + std::string(20, 'c')).c_str());
    addendum::cursor_to(36 + 5);  // lower row, column 15
    EXPECT_EQ(addendum::cursor().col, 15);
    EXPECT_EQ(addendum::cursor_down(), 1);
    EXPECT_EQ(addendum::cursor().row, 15);
    EXPECT_EQ(addendum::cursor().col, 15);
    EXPECT_EQ(addendum::cursor().index, 84 + 5);
    EXPECT_EQ(addendum::cursor_up(), 1);
    EXPECT_EQ(addendum::cursor().index, 41);
    // From the lower row up to the upper row, which starts at 22: its start.
    EXPECT_EQ(addendum::cursor_up(), 1);
    EXPECT_EQ(addendum::cursor().index, 0);
    // Down from the last row goes to the end of the text.
    addendum::cursor_to(90);
    EXPECT_EQ(addendum::cursor_down(), 1);
    EXPECT_EQ(addendum::cursor().index, addendum::text_length());
}

TEST_F(text_edit, word_motion_home_and_end) {
    draw_empty(legal());
    addendum::INIT_TEXT("one two  three");
    EXPECT_EQ(addendum::word_right(), 1);
    EXPECT_EQ(addendum::cursor().index, 4);
    EXPECT_EQ(addendum::word_right(), 1);
    EXPECT_EQ(addendum::cursor().index, 9);
    EXPECT_EQ(addendum::word_left(), 1);
    EXPECT_EQ(addendum::cursor().index, 4);
    addendum::cursor_end();
    EXPECT_EQ(addendum::cursor().index, 14);
    EXPECT_EQ(addendum::cursor_forward(), 0);
    addendum::cursor_home();
    EXPECT_EQ(addendum::cursor().index, 0);
    EXPECT_EQ(addendum::cursor_back(), 0);
}

TEST_F(text_edit, deleting_keys) {
    struct delete_case {
        const char* name;
        const char* text;
        int start;
        std::vector<int> keys;
        const char* result;
    };
    const std::vector<delete_case> cases = {
        {"Del", "abcd", 1, {key::del}, "acd"},
        {"Del at the end", "abcd", 4, {key::del}, "abcd"},
        {"Backspace", "abcd", 2, {key::backspace}, "acd"},
        {"Backspace at index 0", "abcd", 0, {key::backspace}, "abcd"},
        {"Ctrl-T inside a word", "one two three", 4, {ctrl_t}, "one three"},
        {"Ctrl-T on spaces", "one   two", 3, {ctrl_t}, "onetwo"},
        {"Ctrl-Y", "one two", 3, {ctrl_y}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        draw_empty(legal());
        addendum::INIT_TEXT(c.text);
        std::vector<int> keys = c.keys;
        keys.push_back(key::f10);
        console::push_keys(keys);
        addendum::edit_text(c.start, false);
        EXPECT_EQ(console::get_key(), key::f10);
        EXPECT_EQ(std::string(addendum::text_buffer()), c.result);
    }
    // Ctrl-Y leaves the field drawn empty.
    EXPECT_EQ(row_text(13, 22, 7), "_______");
    EXPECT_EQ(addendum::cursor().index, 0);
}

TEST_F(text_edit, deleting_shortens_the_display) {
    draw_empty(legal());
    addendum::INIT_TEXT((std::string(35, 'a') + " tail").c_str());
    EXPECT_EQ(row_text(14, 10, 4), "tail");
    EXPECT_EQ(edit(35, {ctrl_t, key::f10}), key::f10);
    EXPECT_EQ(std::string(addendum::text_buffer()), std::string(35, 'a') + "tail");
    // "aaa...tail" is one word now: it borrows past the upper row's end.
    EXPECT_EQ(row_text(13, 57, 4), "tail");
    EXPECT_EQ(row_text(14, 10, 4), "____");
}

TEST_F(text_edit, alt_t_inserts_the_date_and_steps_past_it) {
    draw_empty(legal());
    addendum::INIT_TEXT("Seen ");
    EXPECT_EQ(edit(5, {key::alt_t, '!', key::enter}), key::enter);
    EXPECT_EQ(std::string(addendum::text_buffer()), "Seen  3/ 7/24!");
    EXPECT_EQ(row_text(13, 22, 14), "Seen  3/ 7/24!");
    // Refused past index 997.
    const unsigned beeps = host::beep_count();
    EXPECT_EQ(addendum::insert_date(998), 0);
    EXPECT_EQ(host::beep_count(), beeps + 1);
    // A full buffer gives up its tail for the date.
    addendum::SCREEN_CONVERT(form::text_layouts[37]);
    addendum::INIT_TEXT(std::string(998, 'q').c_str());
    EXPECT_EQ(addendum::insert_date(0), 8);
    EXPECT_EQ(addendum::text_length(), 998);
    EXPECT_EQ(std::string(addendum::text_buffer(), 8), " 3/ 7/24");
}

TEST_F(text_edit, enter_after_a_lone_space_empties_the_field) {
    draw_empty(legal());
    addendum::INIT_TEXT(" ");
    EXPECT_EQ(edit(1, {key::enter}), key::enter);
    EXPECT_EQ(addendum::text_length(), 0);
    // Not when the cursor stands before the space, nor for more text.
    addendum::INIT_TEXT(" ");
    EXPECT_EQ(edit(0, {key::enter}), key::enter);
    EXPECT_EQ(std::string(addendum::text_buffer()), " ");
    addendum::INIT_TEXT("  ");
    EXPECT_EQ(edit(2, {key::enter}), key::enter);
    EXPECT_EQ(std::string(addendum::text_buffer()), "  ");
}

TEST_F(text_edit, keys_without_a_meaning_beep_and_keys_of_later_parts_are_harmless) {
    draw_empty(legal());
    addendum::INIT_TEXT("abc");
    unsigned beeps = host::beep_count();
    // Ctrl-B beeps once, Ctrl-K twice; Alt-A and F6 have no section or
    // documents behind them yet and beep.
    EXPECT_EQ(edit(1, {0x02, ctrl_k, key::alt_a, key::f6, alt_f6, key::f10}), key::f10);
    EXPECT_EQ(host::beep_count(), beeps + 6);
    EXPECT_EQ(std::string(addendum::text_buffer()), "abc");
    // With the no-documents flag Alt-C beeps instead of leaving; without it
    // Alt-C leaves.
    beeps = host::beep_count();
    EXPECT_EQ(edit(1, {key::alt_c, key::f10}, true), key::f10);
    EXPECT_EQ(host::beep_count(), beeps + 1);
    EXPECT_EQ(edit(1, {key::alt_c}), key::alt_c);
}

TEST_F(text_edit, the_document_protocol_gets_its_keys_through_the_hook) {
    draw_empty(legal());
    addendum::INIT_TEXT("abc");
    std::vector<int> offered;
    bool busy = false;
    addendum::text_hooks().document_key = [&](int k) {
        offered.push_back(k);
        if (k == key::f6) {
            busy = true;
            addendum::insert_char(addendum::cursor().index, '~');
            return addendum::doc_answer::ignore;
        }
        busy = false;
        return k == key::enter ? addendum::doc_answer::end_edit : addendum::doc_answer::process;
    };
    addendum::text_hooks().documents_busy = [&] { return busy; };
    EXPECT_EQ(edit(3, {key::f6, key::enter}), key::enter);
    EXPECT_EQ(offered, (std::vector<int>{key::f6, key::enter}));
    EXPECT_EQ(std::string(addendum::text_buffer()), "abc~");
    // No-documents: F6 only beeps.
    offered.clear();
    const unsigned beeps = host::beep_count();
    EXPECT_EQ(edit(3, {key::f6, key::f10}, true), key::f10);
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(host::beep_count(), beeps + 1);
}

TEST_F(text_edit, a_full_field_overflows_into_its_empty_addendum_section) {
    // The overflow needs the shell block's option; the segment is attached
    // for the rest of this program.
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("erc_text_seg_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::vector<std::uint8_t> bytes =
        test_support::segment_bytes({.directories = false, .form_ext = false, .colours = test_support::demo_colours});
    bytes[shell::seg_block + shell::off::insert_mode] = 1;
    bytes[shell::seg_block + shell::off::overflow_addendum] = 1;
    ASSERT_EQ(test_support::attach_segment(dir / "seg", bytes), shell::shell_status::ok);

    int opened = -1;
    int section_lines = -1;
    addendum::text_hooks().field_section = [] { return 7; };
    addendum::text_hooks().first_text_line = [&](int) { return section_lines; };
    addendum::text_hooks().open_addendum = [&](int s) { opened = s; };

    const form::text_layout five = single_line(5, 3, 10);
    draw_empty(five);
    addendum::INIT_TEXT("ab cd");
    // "e" carries "cde" past the last row: the field is full and the
    // section is empty, so the editor opens with the character in the text.
    EXPECT_EQ(edit(5, {'e', key::f10}), key::f10);
    EXPECT_EQ(opened, 7);
    EXPECT_EQ(std::string(addendum::text_buffer()), "ab cde");

    // A section that already holds text keeps the character in the field.
    opened = -1;
    section_lines = 2;
    addendum::INIT_TEXT("ab cd");
    EXPECT_EQ(edit(5, {'e', 'f', key::f10}), key::f10);
    EXPECT_EQ(opened, -1);
    EXPECT_EQ(std::string(addendum::text_buffer()), "ab cdef");

    // Insert mode is the shell block's byte: Ins flips it there.
    EXPECT_TRUE(addendum::insert_mode());
    EXPECT_EQ(edit(0, {key::ins, key::f10}), key::f10);
    EXPECT_EQ(shell::block_byte(shell::off::insert_mode), 0);
    EXPECT_EQ(row_text(24, 1, 8), "OVERTYPE");
    EXPECT_EQ(edit(0, {ctrl_v, key::f10}), key::f10);
    EXPECT_EQ(shell::block_byte(shell::off::insert_mode), 1);
    EXPECT_EQ(row_text(24, 1, 8), " INSERT ");
    fs::remove_all(dir);
}

TEST_F(text_edit, addendum_mode_leaves_on_line_keys_and_at_the_line_length) {
    addendum::SCREEN_CONVERT(single_line(78, 14, 1));
    addendum::INIT_TEXT("first line");
    addendum::addendum_mode().active = true;
    struct mode_case {
        const char* text;
        int start, key;
        bool exits;
        const char* result;
    };
    const std::vector<mode_case> cases = {
        {"first line", 3, key::up, true, "first line"},
        {"first line", 3, key::down, true, "first line"},
        {"first line", 3, key::del, true, "firt line"},
        {"first line", 0, 0x7300, true, "first line"},     // Ctrl-Left at index 0
        {"first line", 3, 0x14, true, "firline"},          // Ctrl-T
        {"first line", 2, key::alt_a, false, "first line"},  // ignored
        {"first line", 2, 0x8300, false, "first line"},    // Alt-= beeps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        addendum::INIT_TEXT(c.text);
        const int back = edit(c.start, {c.key, key::f10});
        EXPECT_EQ(back, c.exits ? c.key : key::f10);
        if (c.exits) console::get_key();
        EXPECT_EQ(std::string(addendum::text_buffer()), c.result);
    }
    EXPECT_EQ(row_text(12, 5, 10), "Column:  2");
    // Reaching 78 characters returns at once with line_full and no key.
    addendum::INIT_TEXT(std::string(76, 'w').c_str());
    console::push_keys({'x', 'y', 'z'});
    addendum::edit_text(76, false);
    EXPECT_TRUE(addendum::addendum_mode().line_full);
    EXPECT_EQ(addendum::text_length(), 78);
    EXPECT_EQ(console::get_key(), 'z');
    // A ruler line takes only L, D and R, upper-cased.
    addendum::addendum_mode().ruler = true;
    addendum::set_insert_mode(false);
    addendum::INIT_TEXT(std::string(10, addendum::ruler_filler).c_str());
    EXPECT_EQ(edit(0, {'l', 'x', 'd', key::f10}), key::f10);
    EXPECT_EQ(std::string(addendum::text_buffer(), 3), "LD\xF9");
    addendum::set_insert_mode(true);
}

}  // namespace
