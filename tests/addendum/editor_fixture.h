// tests/addendum/editor_fixture: a headless display and an empty line pool, with sections built from and read back as lines.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "addendum/edit_text.h"
#include "addendum/editor.h"
#include "console/keyboard.h"
#include "form/addenda_file.h"
#include "form/addenda_pool.h"
#include "form/report_state.h"
#include "support/headless.h"
#include "support/screen_cells.h"

namespace editor_test {

namespace flag = form::line_flag;

// The defaulted comparison lets a test compare whole sections with EXPECT_EQ; text and flags must
// both match.
struct line {
    std::string text;
    int flags = 0;
    bool operator==(const line&) const = default;
};
using lines = std::vector<line>;

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints lines as
// {"text", flags}.
inline std::ostream& operator<<(std::ostream& os, const line& l) {
    return os << "{\"" << l.text << "\", " << l.flags << "}";
}

// Section 1 ("AA-1-10") is in group 1 with the general section "1".
constexpr int section = 1;

// Replaces the section's lines; returns their record numbers.
inline std::vector<int> set_section(int s, const lines& ls) {
    // The group is loaded before its lines are touched. Each new line is linked behind the current
    // last one, so records and the section keep the order of ls.
    form::load_group(s);
    form::free_section_lines(s);
    std::vector<int> records;
    for (const line& l : ls) {
        const int n = form::alloc_line(s);
        EXPECT_GE(n, 0);
        form::set_line_text(n, l.text);
        form::set_line_flags(n, static_cast<std::uint8_t>(l.flags));
        form::link_line_after(s, form::last_line(s), n);
        records.push_back(n);
    }
    return records;
}

inline lines lines_of(int s) {
    form::load_group(s);
    lines out;
    // k bounds the walk by the size of the pool, so a chain linked into a ring ends the loop and
    // fails the comparison instead of hanging the test.
    for (int n = form::section_first_line(s), k = 0; n >= 0 && k < form::pool_lines; n = form::line_next(n), ++k)
        out.push_back({std::string(form::line_text(n)), form::line_flags(n)});
    return out;
}

inline std::string repeat(int n, char ch) { return std::string(static_cast<std::size_t>(n), ch); }

class pool_test : public ::testing::Test {
protected:
    // The report, the pool, the hooks and the editor's modes outlive a single test, so each is put
    // back to its starting value here. The group is loaded last, after reset_addenda has cleared
    // what an earlier test left.
    void SetUp() override {
        test_support::start_headless("addeditor");
        console::clear_pushed_keys();
        form::reset_addenda();
        form::report() = form::report_state{};
        form::report().report_name = "ELM12.ERC";
        addendum::text_hooks() = {};
        addendum::addendum_mode() = {};
        addendum::editor_commands() = {};
        addendum::set_insert_mode(true);
        form::load_group(section);
    }
    // Keys that a test pushed but did not use must not reach the next one.
    void TearDown() override { console::clear_pushed_keys(); }
};

}  // namespace editor_test
