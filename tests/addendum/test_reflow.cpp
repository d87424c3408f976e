// Paragraph re-flow over pool lines, and a field's text cut into lines for its section.
#include "addendum/line_ops.h"
#include "addendum/reflow.h"

#include "editor_fixture.h"

namespace {

using namespace editor_test;

constexpr int hard = flag::hard_end;
constexpr int ruler = flag::ruler;

// n words of "wwww" (5 columns with their space): 15 words fill 74 columns.
std::string words(int n, const char* word = "wwww") {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += word;
    }
    return s;
}

struct reflow_case {
    const char* name;
    lines before;
    lines after;
};

class reflow_test : public pool_test {
protected:
    // Section "1" takes every free line; returns the last one it took.
    static int fill_pool() {
        // The loop stores n only after a successful pass, so the negative number that ends it
        // never replaces the last record taken. With no free line at all the result is -1.
        int last = -1;
        for (int n; (n = form::alloc_line(0)) >= 0; last = n) {
            form::set_line_text(n, "x");
            form::link_line_after(0, form::last_line(0), n);
        }
        return last;
    }
};

// A flowed line holds at most 77 characters. words(14) has 69, so " abc" makes 73, and " efgh"
// would make 78 and stays below. A word is pulled up whole or not at all, except on an empty line,
// where it is cut at 77 so that the flow can advance. When a line is emptied into the one above,
// its hard end moves up too, or the paragraph would run into the next.
TEST_F(reflow_test, paragraphs_flow_up_to_their_hard_end) {
    const std::string long_word = repeat(79, 'x');  // as long as a record holds
    const std::vector<reflow_case> cases = {
        {"words pulled up and emptied line freed", {{"one", 0}, {"two three", 0}, {"four", hard}},
         {{"one two three four", hard}}},
        {"a hard end stops the pull", {{"one", hard}, {"two", 0}}, {{"one", hard}, {"two", 0}}},
        {"the paragraph after a hard end stays", {{"one", 0}, {"two", hard}, {"three", 0}},
         {{"one two", hard}, {"three", 0}}},
        {"a ruler ends the paragraph", {{"one", 0}, {"LDR", ruler}, {"two", 0}},
         {{"one", 0}, {"LDR", ruler}, {"two", 0}}},
        {"only whole words fit", {{words(15), 0}, {"abcd efgh", 0}}, {{words(15), 0}, {"abcd efgh", 0}}},
        {"a word that fits exactly", {{words(14), 0}, {"abc efgh", 0}}, {{words(14) + " abc", 0}, {"efgh", 0}}},
        {"a hyphen breaks and stays", {{words(14), 0}, {"ab-cdefgh", 0}}, {{words(14) + " ab-", 0}, {"cdefgh", 0}}},
        {"a long word on an empty line is cut at 77", {{"", 0}, {long_word, 0}},
         {{repeat(77, 'x'), 0}, {"xx", 0}}},
        {"a long word after text is not split", {{"abc", 0}, {long_word.substr(0, 77), 0}},
         {{"abc", 0}, {long_word.substr(0, 77), 0}}},
        {"a line over the width splits into a new line before it", {{words(15) + " abcd", hard}},
         {{words(15), 0}, {"abcd", hard}}},
        {"the emptied line's hard end is inherited", {{"a", 0}, {"b", hard}, {"c", 0}}, {{"a b", hard}, {"c", 0}}},
        {"the last line ends the flow", {{"a", 0}}, {{"a", 0}}},
        {"a trailing space goes", {{"a ", 0}, {"b ", 0}, {"c", 0}}, {{"a b c", 0}}},
    };
    for (const reflow_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> r = set_section(section, c.before);
        const int start = addendum::reflow(section, r[0], addendum::reflow_extent::paragraph);
        EXPECT_EQ(lines_of(section), c.after);
        // Splitting an overlong line puts a new record in front of it, so r[0] may no longer be
        // the first line. Callers have to go on with the returned start.
        EXPECT_EQ(start, form::section_first_line(section));
    }
}

// 74 characters and " ab" make exactly 77, so "ab" moves up in both runs. The line extent stops
// there and leaves "cd" short, while the paragraph extent goes on and joins "cd" with "ef".
TEST_F(reflow_test, one_line_extent_leaves_the_next_lines) {
    std::vector<int> r = set_section(section, {{words(15), 0}, {"ab cd", 0}, {"ef", 0}});
    addendum::reflow(section, r[0], addendum::reflow_extent::line);
    EXPECT_EQ(lines_of(section), (lines{{words(15) + " ab", 0}, {"cd", 0}, {"ef", 0}}));
    r = set_section(section, {{words(15), 0}, {"ab cd", 0}, {"ef", 0}});
    addendum::reflow(section, r[0], addendum::reflow_extent::paragraph);
    EXPECT_EQ(lines_of(section), (lines{{words(15) + " ab", 0}, {"cd ef", 0}}));
}

TEST_F(reflow_test, a_full_pool_cuts_an_overlong_line) {
    const std::vector<int> r = set_section(section, {{repeat(79, 'y'), 0}});
    // The pool is filled after the section is built, as the section needs a record of its own.
    // Without a free record the 79 characters cannot be split, so the line is cut to 78 and the
    // last character is lost.
    fill_pool();
    addendum::reflow(section, r[0], addendum::reflow_extent::paragraph);
    EXPECT_EQ(lines_of(section), (lines{{repeat(78, 'y'), 0}}));
}

struct import_case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// The search for a break covers columns 57 to 77, counted from 1. A space after 56 characters is
// inside it, but one after 55 is not, so that line is cut at 77: 55 letters, the space and 21 of
// the 30 d's, with 9 left over.
TEST_F(reflow_test, imported_text_breaks_in_the_last_21_columns) {
    const std::string w56 = repeat(56, 'a');
    const std::vector<import_case> cases = {
        {"short text", "one line", {"one line"}},
        {"space dropped at the break", words(15) + " abcdefgh", {words(15), "abcdefgh"}},
        {"hyphen kept at the break", w56 + " " + repeat(10, 'b') + "-" + repeat(20, 'c'),
         {w56 + " " + repeat(10, 'b') + "-", repeat(20, 'c')}},
        {"a break before column 57 is not used", repeat(55, 'a') + " " + repeat(30, 'd'),
         {repeat(55, 'a') + " " + repeat(21, 'd'), repeat(9, 'd')}},
        {"exactly 77 characters", repeat(77, 'e'), {repeat(77, 'e')}},
        {"three lines", repeat(77, 'f') + repeat(77, 'g') + "h", {repeat(77, 'f'), repeat(77, 'g'), "h"}},
    };
    for (const import_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> r = set_section(section, {{"Default", flag::default_text | hard}, {"", 0}});
        // The result counts characters consumed from the text, including a space dropped at a
        // break: the second case returns 83 although its two lines hold 74 and 8.
        EXPECT_EQ(addendum::import_text(section, r[1], c.text), static_cast<int>(c.text.size()));
        lines expected{{"Default", flag::default_text | hard}};
        for (const std::string& t : c.lines) expected.push_back({t, 0});
        EXPECT_EQ(lines_of(section), expected);
    }
}

TEST_F(reflow_test, import_stops_at_the_last_line_the_pool_gives) {
    const std::vector<int> r = set_section(section, {{"", 0}});
    // fill_pool links its lines into section 0, so the last one is unlinked from there, which
    // returns a single record to the pool.
    addendum::unlink_line(0, fill_pool());  // one line left
    const std::string text = repeat(77, 'a') + repeat(77, 'b') + repeat(5, 'c');
    // The first 77 characters go into the existing empty line and the next 77 into the one free
    // record. The result, 154 of 159, tells the caller that the last five characters were not
    // placed.
    EXPECT_EQ(addendum::import_text(section, r[0], text), 154);
    EXPECT_EQ(lines_of(section), (lines{{repeat(77, 'a'), 0}, {repeat(77, 'b'), 0}}));
}

}  // namespace
