// Walks over a section's lines: its own text behind default text, a leading default paragraph, printed lines.
#include "addendum/field_section.h"
#include "addendum/line_ops.h"
#include "form/address.h"
#include "form/model.h"

#include "editor_fixture.h"

namespace {

using namespace editor_test;

constexpr int def = flag::default_text | flag::attribute_m;
constexpr int ruler = flag::ruler;
constexpr int hard = flag::hard_end;

// Expected results are given as indexes into section_lines, because the pool records are known
// only after the section has been built.
struct walk_case {
    const char* name;
    lines section_lines;
    int first_text;  // index into the lines, -1 for none
    int leading_default;
    int print_lines;
};

class line_ops : public pool_test {};

// The leading default paragraph is skipped only up to its hard end, along with rulers, point lines
// and empty lines around it. An empty line in front ends that treatment, and the default line then
// counts as first text. A point line is text when no default paragraph follows. Printed lines run
// to the last line that is not empty, without rulers: default, default, empty, "mine", empty gives
// 4.
TEST_F(line_ops, walks_over_default_text_rulers_and_point_lines) {
    const std::vector<walk_case> cases = {
        {"one empty line", {{"", 0}}, -1, -1, 0},
        {"own text", {{"", 0}, {"abc", 0}}, 1, -1, 2},
        {"default paragraph then text",
         {{"Default one", def}, {"default two", def | hard}, {"", 0}, {"mine", 0}, {"", 0}},
         3, 0, 4},
        {"default paragraph only", {{"Default", def | hard}, {"", 0}, {"", 0}}, -1, 0, 1},
        {"default text as last line", {{"Default", def}}, -1, 0, 1},
        {"ruler and point line before default",
         {{repeat(78, addendum::ruler_filler), ruler}, {".pagebreak", 0}, {"Default", def | hard}, {"x", 0}},
         3, 2, 3},
        {"own text first stops the walk", {{"mine", hard}, {"Default", def | hard}, {"more", 0}}, 0, -1, 3},
        {"an empty line first stops the walk", {{"", 0}, {"Default", def | hard}, {"", 0}}, 1, 1, 2},
        {"only a point line", {{".x", 0}}, 0, -1, 1},
        {"ruler lines are not counted for print", {{"a", 0}, {"", ruler}, {"b", 0}, {"", 0}}, 0, -1, 2},
    };
    for (const walk_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> records = set_section(section, c.section_lines);
        // Turns an expected index into its pool record and passes -1 through, which is also what
        // the walks return for none.
        const auto record = [&](int i) { return i < 0 ? -1 : records[static_cast<std::size_t>(i)]; };
        EXPECT_EQ(addendum::first_text_line(section), record(c.first_text));
        EXPECT_EQ(addendum::leading_default_line(section), record(c.leading_default));
        EXPECT_EQ(addendum::count_print_lines(section), c.print_lines);
    }
}

// Removes a middle line, then the first. lines_of checks the forward links, so the backward links
// are checked separately; a new first line must have -1 as its predecessor and be entered as the
// section's head.
TEST_F(line_ops, unlinking_keeps_the_chain_and_frees_the_record) {
    const std::vector<int> r = set_section(section, {{"a", 0}, {"b", 0}, {"c", 0}});
    addendum::unlink_line(section, r[1]);
    EXPECT_EQ(lines_of(section), (lines{{"a", 0}, {"c", 0}}));
    EXPECT_EQ(form::line_prev(r[2]), r[0]);
    addendum::unlink_line(section, r[0]);
    EXPECT_EQ(form::section_first_line(section), r[2]);
    EXPECT_EQ(form::line_prev(r[2]), -1);
    EXPECT_EQ(lines_of(section), (lines{{"c", 0}}));
}

// "b" carries the hard end and still belongs to the paragraph of "a"; the next one begins at "c".
// Indexes count from 0, and line_at gives the last line when the index is past the end.
TEST_F(line_ops, paragraphs_start_after_a_hard_end) {
    const std::vector<int> r = set_section(section, {{"a", 0}, {"b", hard}, {"c", 0}, {"d", 0}});
    EXPECT_EQ(addendum::paragraph_start(r[1]), r[0]);
    EXPECT_EQ(addendum::paragraph_start(r[3]), r[2]);
    EXPECT_EQ(addendum::line_index(section, r[3]), 3);
    EXPECT_EQ(addendum::line_at(section, 2), r[2]);
    EXPECT_EQ(addendum::line_at(section, 9), r[3]);
    EXPECT_EQ(addendum::line_count(section), 4);
}

}  // namespace

namespace {

TEST(field_section, fields_find_the_section_of_their_address) {
    // The explicit reference type returns the form table's own record and not a copy. The check
    // inside is an EXPECT because ASSERT needs a function returning void.
    const auto field_at = [](std::string_view address) -> const form::field_record& {
        const auto at = form::parse_field_address(address);
        EXPECT_TRUE(at.has_value());
        return form::form_sections[static_cast<std::size_t>(at->section)]
            .pages[static_cast<std::size_t>(at->page)]
            .fields[static_cast<std::size_t>(at->field)];
    };
    EXPECT_EQ(addendum::addendum_section_of(field_at("AA-1-10")), 1);
    EXPECT_EQ(addendum::addendum_section_of(field_at("BJ-4-1")), 41);
    // A field that exists in the form but has no addendum section gives -1, the same answer as a
    // record that is not in the tables at all.
    EXPECT_EQ(addendum::addendum_section_of(field_at("AA-1-1")), -1);
    const form::field_record stray{};
    EXPECT_EQ(addendum::addendum_section_of(stray), -1);
}

}  // namespace
