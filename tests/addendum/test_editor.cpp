// The addendum editor driven by keys: the window, line cycle, split and delete, rulers and tabs, attributes, and a field's text moved in and back.
#include "addendum/editor.h"

#include <filesystem>
#include <variant>

#include "addendum/text_buffer.h"
#include "console/colours.h"
#include "editor_fixture.h"
#include "host/terminal.h"
#include "support/files.h"
#include "support/segment.h"

namespace {

using namespace editor_test;
namespace key = console::key;

// Set on the last line of a paragraph. A line without it flows on into the next one, which is what
// the re-flow and paragraph cases below rely on.
constexpr int hard = flag::hard_end;
constexpr int ctrl_b = 0x02, ctrl_k = 0x0B, ctrl_n = 0x0E, ctrl_y = 0x19, ctrl_t = 0x14;
// These codes have a zero low byte and a nonzero high byte, so they cannot collide with typed
// text, which key_list pushes as values of at most 0xFF.
constexpr int ctrl_end = 0x7500, ctrl_pgdn = 0x7600, ctrl_pgup = 0x8400;
constexpr int alt_i = 0x1700, alt_x = 0x2D00;

// Keys and typed texts, in the order the editor reads them.
using item = std::variant<int, const char*>;
// Flattens the items into single key codes in order. A char literal such as 'n' lands in the int
// alternative and so counts as one key, while a string gives one key per character: {"hX",
// key::esc} becomes three keys.
std::vector<int> key_list(const std::vector<item>& items) {
    std::vector<int> out;
    for (const item& i : items) {
        if (const int* k = std::get_if<int>(&i)) {
            out.push_back(*k);
        } else {
            // The cast keeps characters above 0x7F positive. Where char is signed they would
            // otherwise reach the key queue as negative codes.
            for (const char* c = std::get<const char*>(i); *c; ++c) out.push_back(static_cast<unsigned char>(*c));
        }
    }
    return out;
}

// Builds a full ruler of 78 fillers and overwrites the given stops. Columns count from 0 and must
// stay below 78, since the index is not checked; {5, 'L'} replaces the sixth character, and an
// empty list gives a plain ruler.
std::string ruler_with(std::initializer_list<std::pair<int, char>> stops) {
    std::string r = repeat(78, addendum::ruler_filler);
    for (const auto& [col, ch] : stops) r[static_cast<std::size_t>(col)] = ch;
    return r;
}

class editor : public pool_test {
protected:
    // Opens the editor from the sections menu on the line (-1: the end of
    // the section) with the keys, which must close it.
    static void run(int start_line, const std::vector<item>& items) {
        const std::vector<int> keys = key_list(items);
        // The keys are pushed all at once before the editor starts, so they must fit the push
        // stack. When they do not, the assertion returns from run() and the editor is never
        // opened.
        ASSERT_LE(keys.size(), console::push_stack_size);
        console::push_keys(keys);
        addendum::open_addendum(nullptr, section, true, start_line);
        // A zero peek means the queue is drained. Leftover keys show that the editor closed
        // earlier than the case expects, or skipped a prompt whose answer was pushed.
        EXPECT_EQ(console::peek_pushed_key(), 0) << "keys left over";
    }
};

struct key_case {
    const char* name;
    lines before;
    int start;  // index of the start line, -1 for the end of the section
    std::vector<item> keys;
    lines after;
};

// Runs each case on a freshly built section, so no case depends on the text an earlier one left
// behind. Expected lines are compared with their flags as well as their text.
void run_cases(const std::vector<key_case>& cases) {
    for (const key_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops keys that a failed case may have left unread. They would otherwise be taken as the
        // first input of the next case.
        console::clear_pushed_keys();
        const std::vector<int> r = set_section(section, c.before);
        const std::vector<int> keys = key_list(c.keys);
        console::push_keys(keys);
        // A start index is turned into the pool record that set_section returned for that line.
        // Opening on a record puts the cursor at column 0, so a first typed character goes in
        // front of the text; -1 puts it behind the last character of the section.
        addendum::open_addendum(nullptr, section, true, c.start < 0 ? -1 : r[static_cast<std::size_t>(c.start)]);
        EXPECT_EQ(console::peek_pushed_key(), 0) << "keys left over";
        EXPECT_EQ(lines_of(section), c.after);
    }
}

// Gives n four-letter words joined by single spaces, 5n - 1 characters: words(14) is 69 long.
std::string words(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? " wwww" : "wwww";
    return s;
}

// The 78th character triggers the wrap. With 77 characters present, typing h completes "abcdefgh"
// and moves that word down; X then follows it, which proves that the cursor went along. The first
// line loses its hard end and the carried word's line has it. In the last case Z is put in at
// column 0, so "abcdefg" moves without the cursor.
TEST_F(editor, typing_past_the_line_carries_the_last_word_and_the_cursor) {
    const std::string full = words(14) + " abcdefg";  // 77 characters
    run_cases({
        {"into a new line", {{full, hard}}, -1, {"hX", key::esc}, {{words(14), 0}, {"abcdefghX", hard}}},
        {"on into the paragraph", {{full, 0}, {"next line", hard}}, 0, {key::end, "hX", key::esc},
         {{words(14), 0}, {"abcdefghX next line", hard}}},
        {"a character typed inside the line stays on it", {{full, hard}}, 0, {"Z", key::esc},
         {{"Z" + words(13) + " wwww", 0}, {"abcdefg", hard}}},
    });
}

// Splitting inside the text gives both halves the paragraph attributes, and only the first half
// gains a hard end, because the original line had none to pass on. The space after "hello" stays
// at the head of the second line, which is why X typed there gives "X world". At the end of the
// text the new line takes the hard end but not the attributes.
TEST_F(editor, enter_splits_the_line_at_the_cursor) {
    constexpr int attrs = flag::attribute_c | flag::attribute_m;
    const std::string ruler = ruler_with({{5, 'L'}});
    run_cases({
        {"inside the text", {{"hello world", attrs}}, 0,
         {key::right, key::right, key::right, key::right, key::right, key::enter, "X", key::esc},
         {{"hello", attrs | hard}, {"X world", attrs}}},
        {"at the end the attributes stay behind", {{"hello", attrs | hard}}, -1, {key::enter, "X", key::esc},
         {{"hello", attrs | hard}, {"X", hard}}},
        {"at column 0 of a ruler the new line goes before it", {{"a", hard}, {ruler, flag::ruler}}, 1,
         {key::enter, key::esc}, {{"a", hard}, {"", hard}, {ruler, flag::ruler}}},
        {"elsewhere on a ruler the new line follows it", {{ruler, flag::ruler}, {ruler, flag::ruler}}, 0,
         {key::right, key::enter, "X", key::esc}, {{ruler, flag::ruler}, {"X", hard}, {ruler, flag::ruler}}},
    });
}

// Joins go through the re-flow, so "abc" and "def" meet with a space between them. Removing a line
// must leave its neighbours consistent: once "b" is gone, "a" stands directly before a ruler and
// receives a hard end. On the only line, Ctrl-Y clears text, hard end and both attributes but
// keeps the default_text flag, since a section always has at least that one line here.
TEST_F(editor, deleting_joins_lines_and_removes_lines) {
    const std::string ruler = ruler_with({});
    run_cases({
        {"del at the end pulls the next line up", {{"abc", hard}, {"def", hard}}, 0, {key::end, key::del, key::esc},
         {{"abc def", hard}}},
        {"del on an empty line takes the next paragraph up", {{"", hard}, {"def", hard}}, 0, {key::del, key::esc},
         {{"def", hard}}},
        {"del before a ruler keeps the hard end", {{"abc", hard}, {ruler, flag::ruler}}, 0,
         {key::end, key::del, key::esc}, {{"abc", hard}, {ruler, flag::ruler}}},
        {"ctrl-t deletes a word and re-flows", {{"one two", 0}, {"three", hard}}, 0, {ctrl_t, key::esc},
         {{"two three", hard}}},
        {"ctrl-y on the only line empties it",
         {{"text", hard | flag::attribute_c | flag::attribute_m | flag::default_text}}, 0, {ctrl_y, key::esc},
         {{"", flag::default_text}}},
        {"ctrl-y on a line removes it, the next becomes current", {{"a", 0}, {"b", 0}, {"c", hard}}, 1,
         {ctrl_y, "X", key::esc}, {{"a", 0}, {"Xc", hard}}},
        {"a ruler coming after text ends its paragraph", {{"a", 0}, {"b", 0}, {ruler, flag::ruler}}, 1,
         {ctrl_y, key::esc}, {{"a", hard}, {ruler, flag::ruler}}},
        {"ctrl-b re-flows the paragraph", {{"a", 0}, {"b", hard}}, 0, {ctrl_b, key::esc}, {{"a b", hard}}},
    });
}

// Each case types an X after the movement, so the cursor's resting place can be read from the
// section text. For example, End on "abc" is column 3; Down keeps it and gives "defXgh", while
// from column 5 of "defgh" the shorter "ij" clamps it to 2 and gives "ijX".
TEST_F(editor, cursor_keys_move_between_lines) {
    const lines three{{"abc", hard}, {"defgh", hard}, {"ij", hard}};
    // Copies the three lines and replaces the text of one, leaving its flags alone. All other
    // lines are thereby expected to be unchanged.
    auto with = [&](std::size_t at, std::string text) {
        lines l = three;
        l[at].text = std::move(text);
        return l;
    };
    run_cases({
        {"down keeps the column", three, 0, {key::end, key::down, "X", key::esc}, with(1, "defXgh")},
        {"down clamps the column", three, 1, {key::end, key::down, "X", key::esc}, with(2, "ijX")},
        {"up on the first line goes to its start", three, 0, {key::end, key::up, "X", key::esc}, with(0, "Xabc")},
        {"down on the last line goes to its end", three, 2, {key::down, "X", key::esc}, with(2, "ijX")},
        {"left at column 0 goes to the end of the line above", three, 1, {key::left, "X", key::esc},
         with(0, "abcX")},
        {"right at the end goes to the start of the next line", three, 0, {key::end, key::right, "X", key::esc},
         with(1, "Xdefgh")},
        {"ctrl-end goes to the last line", three, 0, {ctrl_end, "X", key::esc}, with(2, "Xij")},
        {"ctrl-pgdn goes to the next paragraph", three, 0, {ctrl_pgdn, "X", key::esc}, with(1, "Xdefgh")},
        {"ctrl-pgup at a paragraph start goes to the previous one", three, 2, {ctrl_pgup, "X", key::esc},
         with(1, "Xdefgh")},
        {"ctrl-pgup inside a paragraph goes to its start", {{"a", 0}, {"b", hard}}, 1,
         {key::right, ctrl_pgup, "X", key::esc}, {{"Xa", 0}, {"b", hard}}},
    });
}

TEST_F(editor, page_keys_move_by_a_window) {
    lines many;
    for (int i = 0; i < 15; ++i) many.push_back({"l" + std::to_string(i), hard});
    lines after = many;
    after[10].text = "Xl10";
    after[0].text = "Yl0";
    run_cases({{"pgdn then pgup", many, 0, {key::pgdn, "X", key::home, key::pgup, "Y", key::esc}, after}});
}

// A paragraph runs from the line after the previous hard end to its own hard end, so Alt-M on "c"
// marks "b" and "c" but neither "a" nor "d". The new state is taken from the current line and
// applied to the whole paragraph. In the last case "b" has the attribute and "a" does not; both
// end up clear, whereas flipping each line separately would have set it on "a".
TEST_F(editor, paragraph_attributes_toggle_over_the_paragraph) {
    run_cases({
        {"alt-m sets on every line of the paragraph", {{"a", hard}, {"b", 0}, {"c", hard}, {"d", 0}}, 2,
         {key::alt_m, key::esc}, {{"a", hard}, {"b", flag::attribute_m}, {"c", hard | flag::attribute_m}, {"d", 0}}},
        {"alt-c twice clears again", {{"a", 0}, {"b", hard}}, 0, {key::alt_c, key::alt_c, key::esc},
         {{"a", 0}, {"b", hard}}},
        {"the current line decides", {{"a", 0}, {"b", hard | flag::attribute_c}}, 1, {key::alt_c, key::esc},
         {{"a", 0}, {"b", hard}}},
    });
}

// Typing on a ruler overwrites, so its length stays at 78: after two Rights, l becomes L in column
// 2, another Right leads to column 4, x is refused without moving the cursor, and r becomes R
// there.
TEST_F(editor, rulers_and_tab_stops) {
    const std::string plain = ruler_with({});
    // Aligned text grows to the left of its stop. With R in column 20, "124" fills columns 17 to
    // 19, after 17 spaces; Backspace moves the text right again before the 4 is typed. With D in
    // column 20, "12" fills columns 18 and 19 and the point itself stands in column 20.
    run_cases({
        {"alt-i puts a ruler before the line and ends the paragraph above", {{"a", 0}, {"b", hard}}, 1,
         {alt_i, key::esc}, {{"a", hard}, {plain, flag::ruler}, {"b", hard}}},
        {"stops are typed over the ruler in upper case", {{"b", hard}}, 0,
         {alt_i, key::right, key::right, "l", key::right, "x", "r", key::esc},
         {{ruler_with({{2, 'L'}, {4, 'R'}}), flag::ruler}, {"b", hard}}},
        {"tab goes to the next left stop", {{ruler_with({{10, 'L'}}), flag::ruler}, {"b", hard}}, 1,
         {key::tab, "X", key::esc}, {{ruler_with({{10, 'L'}}), flag::ruler}, {repeat(10, ' ') + "Xb", hard}}},
        {"a right stop aligns leftwards", {{ruler_with({{20, 'R'}}), flag::ruler}, {"", hard}}, 1,
         {key::tab, "123", key::backspace, "4", key::esc},
         {{ruler_with({{20, 'R'}}), flag::ruler}, {repeat(17, ' ') + "124", hard}}},
        {"a decimal stop aligns up to the point", {{ruler_with({{20, 'D'}}), flag::ruler}, {"", hard}}, 1,
         {key::tab, "12.5", key::esc}, {{ruler_with({{20, 'D'}}), flag::ruler}, {repeat(18, ' ') + "12.5", hard}}},
        {"del on a ruler puts the filler back", {{ruler_with({{0, 'L'}}), flag::ruler}}, 0, {key::del, key::esc},
         {{plain, flag::ruler}}},
    });
}

TEST_F(editor, a_full_pool_refuses_new_lines) {
    const std::vector<int> r = set_section(section, {{"ab", hard}});
    // Takes lines until the pool refuses with a negative number. They are linked into section 0,
    // so the section under test still holds just its own line.
    for (int n; (n = form::alloc_line(0)) >= 0;) {
        form::set_line_text(n, "x");
        form::link_line_after(0, form::last_line(0), n);
    }
    const unsigned before = host::beep_count();
    run(r[0], {key::right, key::enter, alt_i, key::esc});
    // The refused Enter must not have cut "ab" at the cursor: the text stays whole when no record
    // is available for the second half.
    EXPECT_EQ(lines_of(section), (lines{{"ab", hard}}));
    EXPECT_EQ(host::beep_count() - before, 1u);  // Alt-I
}

TEST_F(editor, commands_not_yet_installed_beep) {
    // The counter runs on across tests, so only the difference from this value is meaningful.
    const unsigned before = host::beep_count();
    run_cases({{"ctrl-k, f6, alt-x, f1 beep; ctrl-n does nothing", {{"abc", hard}}, 0,
                {ctrl_k, key::f6, alt_x, key::f1, ctrl_n, key::esc}, {{"abc", hard}}}});
    EXPECT_EQ(host::beep_count() - before, 4u);
}

TEST_F(editor, zap_on_the_defaults_report_leaves_one_empty_line) {
    // The report name is what makes this a defaults report, so it has to be set before the editor
    // opens. The pushed n or y answers the question Alt-Z asks; after y the section still has one
    // line with no flags, ready to take the X.
    form::report().report_name = "DEFAULTS.ERC";
    run_cases({
        {"no keeps the text", {{"a", hard}, {"b", 0}}, 0, {key::alt_z, 'n', key::esc}, {{"a", hard}, {"b", 0}}},
        {"yes empties the section", {{"a", hard}, {"b", 0}}, 0, {key::alt_z, 'y', "X", key::esc}, {{"X", 0}}},
    });
}

// The window while the editor runs, taken when Alt-X reaches its hook.
struct window_snapshot {
    // Both vectors are indexed by screen row, and attrs then by column, so rows[r][c] and
    // attrs[r][c] describe the same cell.
    std::vector<std::string> rows;
    std::vector<std::vector<std::uint8_t>> attrs;
};

// The screen can only be examined while the editor is open, so the Alt-X hook copies it and the
// checks run after Esc has closed the editor.
TEST_F(editor, window_shows_title_counts_ruler_and_margin_marks) {
    window_snapshot snap;
    // The hook writes to the local snap by reference, so it may only be called while this test is
    // running.
    addendum::editor_commands().extract = [&](int) {
        for (int r = 0; r < host::screen_rows; ++r) {
            snap.rows.push_back(test_support::row_text(r));
            std::vector<std::uint8_t> a;
            for (int c = 0; c < host::screen_cols; ++c) a.push_back(test_support::attr_at(r, c));
            snap.attrs.push_back(a);
        }
    };
    const std::string stops = ruler_with({{3, 'L'}});
    // One line for each combination of flags that the margin shows differently. The order matters:
    // the marks table below is matched to these lines by position.
    const std::vector<int> r = set_section(section, {{"hard", hard},
                                                     {"plain", 0},
                                                     {"attr c", flag::attribute_c},
                                                     {"attr c end", flag::attribute_c | hard},
                                                     {"attr m", flag::attribute_m},
                                                     {"attr m end", flag::attribute_m | hard},
                                                     {stops, flag::ruler},
                                                     {"under ruler", 0}});
    // Ctrl-End goes to the line under the ruler, which brings that ruler into effect; two Rights
    // then put the cursor in column 2, counted from 0, as the title row reports.
    run(r[0], {ctrl_end, key::right, key::right, alt_x, key::esc});
    // Guards the indexing below. No rows means the hook never ran, and more than 25 means that it
    // ran more than once.
    ASSERT_EQ(snap.rows.size(), 25u);
    const auto colour = [](int n) { return console::colour_attr(n); };
    EXPECT_EQ(snap.rows[12].substr(34, 10), " ADDENDUM ");
    EXPECT_EQ(snap.attrs[12][34], colour(1));
    EXPECT_EQ(snap.rows[12].substr(5, 10), "Column:  2");
    // The 20 columns are 17 for the label and its space and 3 for the number, so the comparison
    // holds only while the count has three digits.
    EXPECT_EQ(snap.rows[12].substr(54, 20), "Remaining Lines: " + std::to_string(addendum::remaining_lines(section)));
    EXPECT_EQ(snap.rows[24].substr(26, 27), " <F3>,<ESC> RETURN TO FORM ");
    EXPECT_EQ(snap.rows[13].substr(1, 78), stops);  // the ruler in effect for the current line
    struct mark {
        char ch;
        int colour;
    };
    // The character shows hard end and attribute_c together: '<' for a hard end, '+' for
    // attribute_c, '*' for both. attribute_m changes the colour instead, to 2, and leaves the
    // character alone. A ruler has a mark of its own.
    const std::vector<mark> marks = {{'<', 1},    {'\xB3', 3}, {'+', 1}, {'*', 1},
                                     {'\xB3', 2}, {'<', 2},    {'\xF9', 1}, {'\xB3', 3}};
    // Section lines start at screen row 14, below the ruler in row 13, and their marks stand in
    // column 79, just right of the 78 text columns.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(snap.rows[14 + i][79], marks[i].ch);
        EXPECT_EQ(snap.attrs[14 + i][79], colour(marks[i].colour));
    }
    EXPECT_EQ(snap.rows[14].substr(1, 5), "hard ");
    EXPECT_EQ(snap.rows[21].substr(1, 11), "under ruler");
    EXPECT_EQ(snap.rows[22].substr(1, 78), std::string(78, ' '));  // below the section
}

// The section under test gets two lines so that it is not itself one of the sections with a lone
// empty line. Those two lines are the 2 in the expected sum.
TEST_F(editor, remaining_lines_leave_out_sections_of_one_empty_line) {
    set_section(section, {{"a", 0}, {"b", 0}});
    // Group 1: 21 sections, 20 of them with one empty line.
    EXPECT_EQ(addendum::remaining_lines(section), form::pool_lines - 20 - 2 - 20);
}

// --- From a field ---------------------------------------------------------------

class from_field : public editor {
protected:
    // Holds 60 characters and the terminator. Longer text is cut when it is stored here, which the
    // overflow test depends on.
    std::array<char, 61> value{};
    form::field_record field{0, 0, "", 0, 5, 10, 60, 7, 0};
    std::filesystem::path dir;

    // Points the field at this fixture's buffer, so the tests can read from value whatever the
    // editor stores in the field.
    void SetUp() override {
        editor::SetUp();
        field.value = value.data();
    }
    // dir is set only by with_options, so tests without shell options skip this. The segment is
    // detached before its file is removed, and the base class is torn down last.
    void TearDown() override {
        if (!dir.empty()) {
            test_support::detach_segment();
            std::filesystem::remove_all(dir);
        }
        editor::TearDown();
    }
    // Writes the two options as bytes into the shell block of a new segment and attaches it. dir
    // is assigned first, so TearDown can clean up even if attaching fails. A second call in one
    // test needs the first segment detached and its directory removed beforehand, because dir is
    // overwritten.
    void with_options(bool upper_case, bool skip_question) {
        dir = test_support::make_temp_dir("addeditor_seg");
        std::vector<std::uint8_t> seg = test_support::segment_bytes({});
        seg[shell::seg_block + shell::off::upper_case] = upper_case;
        seg[shell::seg_block + shell::off::skip_import_question] = skip_question;
        ASSERT_EQ(test_support::attach_segment(dir / "seg", seg), shell::shell_status::ok);
    }
    // Edits the field's text as the field entry does, then opens the
    // editor from it with the keys.
    void open(std::string_view text, const std::vector<item>& items) {
        // Cuts the text to 60 characters, as the stored field would be, while the text buffer
        // below receives all of it.
        std::snprintf(value.data(), value.size(), "%.*s", static_cast<int>(text.size()), text.data());
        addendum::SCREEN_CONVERT(form::layout_of(field));
        addendum::INIT_TEXT(std::string(text).c_str());  // longer than the field after an overflow
        const std::vector<int> keys = key_list(items);
        console::push_keys(keys);
        addendum::open_addendum(&field, section, false, -1);
        EXPECT_EQ(console::peek_pushed_key(), 0) << "keys left over";
        // On closing, the editor must load the field's new value into the text buffer again, since
        // a field edit that was under way continues from that buffer.
        EXPECT_EQ(std::string_view(addendum::text_buffer()), std::string_view(value.data()))
            << "the field is set up again";
    }
};

// The field was empty, yet the section has text, so answering no leaves the reference in the
// field. Once Ctrl-Y has emptied the section, closing it asks nothing and clears the reference, as
// there is no longer anything to refer to.
TEST_F(from_field, an_empty_field_refers_to_the_section_until_it_is_emptied) {
    set_section(section, {{"own text", hard}});
    open("", {key::esc, 'n'});
    EXPECT_STREQ(value.data(), "See Attached Addendum.");
    EXPECT_EQ(lines_of(section), (lines{{"own text", hard}}));
    open("See Attached Addendum.", {ctrl_y, key::esc});
    EXPECT_STREQ(value.data(), "");
    EXPECT_EQ(lines_of(section), (lines{{"", 0}}));
}

TEST_F(from_field, the_field_text_moves_into_the_section_and_back) {
    struct move_case {
        const char* name;
        lines before;
        std::vector<item> keys;
        const char* field_after;
        lines after;
    };
    constexpr int def = flag::default_text | flag::attribute_m;
    // Field text moves only into a section without text of its own, and default text does not
    // count as such. The cursor opens behind the moved text, so " more" extends it. On yes the
    // lines return to the field and the section is left with its empty line; on no they stay and
    // the field gets the reference. Where "mine" is already present nothing moves, so no answer is
    // pushed.
    const std::vector<move_case> cases = {
        {"imported back on yes", {{"", 0}}, {" more", key::esc, 'y'}, "some text more", {{"", 0}}},
        {"left in the section on no", {{"", 0}}, {key::esc, 'n'}, "See Attached Addendum.", {{"some text", 0}}},
        {"below default text, which stays with a line for the next import",
         {{"Default", def | hard}, {"", 0}, {"", 0}}, {key::esc, 'Y'}, "some text",
         {{"Default", def | hard}, {"", 0}, {"", 0}}},
        {"a section with text of its own takes nothing", {{"mine", hard}}, {key::esc}, "some text",
         {{"mine", hard}}},
        {"lines are joined with a space", {{"", 0}}, {key::enter, "two", key::esc, 'y'}, "some text two", {{"", 0}}},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        set_section(section, c.before);
        open("some text", c.keys);
        EXPECT_STREQ(value.data(), c.field_after);
        EXPECT_EQ(lines_of(section), c.after);
    }
}

// The result is one character too long for the 60-character field, so it cannot be imported back.
// No answer is pushed, because open() would report it as a key left over.
TEST_F(from_field, text_longer_than_the_field_stays_in_the_section) {
    set_section(section, {{"", 0}});
    open(repeat(50, 'a'), {" " , "bbbbbbbbbb", key::esc});  // 61 characters and 1 line: no question
    EXPECT_STREQ(value.data(), "See Attached Addendum.");
    EXPECT_EQ(lines_of(section), (lines{{repeat(50, 'a') + " bbbbbbbbbb", 0}}));
}

TEST_F(from_field, an_overflowing_field_moves_all_its_text) {
    set_section(section, {{"", 0}});
    // 63 characters: the field's own storage keeps 60 and the text buffer all 63. Finding "bcd" in
    // the section shows that the move reads the buffer.
    const std::string text = repeat(60, 'a') + "bcd";
    open(text, {key::esc});
    EXPECT_STREQ(value.data(), "See Attached Addendum.");
    EXPECT_EQ(lines_of(section), (lines{{text, 0}}));
}

// The field edit starts at index 0 and Alt-A opens the editor, where " more" is added behind
// "abc". After Esc and n the field is loaded with the reference and the same edit goes on, so X
// lands in front of it. F1 ends the edit and is handed back. The X is in the text buffer only; the
// stored value does not change during the edit.
TEST_F(from_field, alt_a_in_the_field_edit_opens_the_editor_and_the_edit_goes_on) {
    set_section(section, {{"", 0}});
    addendum::text_hooks().field_section = [] { return section; };
    addendum::text_hooks().open_addendum = [this](int s) { addendum::open_addendum(&field, s, false, -1); };
    std::snprintf(value.data(), value.size(), "%s", "abc");
    addendum::SCREEN_CONVERT(form::layout_of(field));
    addendum::INIT_TEXT(value.data());
    const std::vector<int> keys = key_list({key::alt_a, " more", key::esc, 'n', "X", key::f1});
    console::push_keys(keys);
    addendum::edit_text(0, false);
    EXPECT_EQ(console::get_key(), key::f1);
    EXPECT_FALSE(addendum::addendum_mode().active);
    EXPECT_EQ(std::string_view(addendum::text_buffer()), "XSee Attached Addendum.");
    EXPECT_STREQ(value.data(), "See Attached Addendum.");
    EXPECT_EQ(lines_of(section), (lines{{"abc more", 0}}));
}

TEST_F(from_field, shell_options_upper_case_the_reference_and_skip_the_question) {
    with_options(true, false);
    set_section(section, {{"", 0}});
    open("abc", {key::esc, 'n'});
    EXPECT_STREQ(value.data(), "SEE ATTACHED ADDENDUM.");
    // Takes the first segment down by hand so that with_options can attach another one with
    // different options.
    test_support::detach_segment();
    std::filesystem::remove_all(dir);
    with_options(false, true);
    set_section(section, {{"", 0}});
    // No answer follows Esc: with the question skipped, the text returns to the field as if yes
    // had been given.
    open("abc", {key::esc});
    EXPECT_STREQ(value.data(), "abc");
    EXPECT_EQ(lines_of(section), (lines{{"", 0}}));
}

}  // namespace
