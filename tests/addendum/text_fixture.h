// tests/addendum/text_fixture: a headless display, cell readers and key typing for the text buffer tests.
#pragma once

#include "addendum/edit_text.h"
#include "addendum/text_buffer.h"
#include "console/colours.h"
#include "console/keyboard.h"
#include "form/model.h"
#include "host/terminal.h"
#include "support/headless.h"
#include "support/screen_cells.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <string_view>

namespace text_test {

// The clock is fixed once, before the display starts.
inline void ensure_headless() {
    static const bool started = [] {
        setenv("ERC_NOW", "2024-03-07T09:30:00", 1);
        test_support::start_headless("text");
        return true;
    }();
    (void)started;
}

inline char ch_at(int row, int col) { return static_cast<char>(host::cell(row, col)[0]); }
using test_support::attr_at;
using test_support::row_text;
inline std::uint8_t colour(int number) { return console::colour_attr(number); }

// Fills the screen with a pattern no drawing writes.
inline void fill_screen() {
    for (int r = 0; r < host::screen_rows; ++r)
        for (int c = 0; c < host::screen_cols; ++c) {
            host::cell(r, c)[0] = '#';
            host::cell(r, c)[1] = 0x5A;
        }
}

// Draws a field empty as the page does: its rows underlined in colour 6.
inline void draw_empty(const form::text_layout& layout) {
    addendum::SCREEN_CONVERT(layout);
    for (int p = 0; p < addendum::pair_count(); ++p) {
        const auto& lp = addendum::line_table()[static_cast<std::size_t>(p)];
        for (int c = 0; c < lp.upper.width; ++c) {
            host::cell(lp.upper.row, lp.upper.column + c)[0] = '_';
            host::cell(lp.upper.row, lp.upper.column + c)[1] = colour(6);
        }
        for (int c = 0; c < lp.lower.width; ++c) {
            host::cell(lp.lower.row, lp.lower.column + c)[0] = '_';
            host::cell(lp.lower.row, lp.lower.column + c)[1] = colour(6);
        }
    }
}

// Types the text into the field from the end of its text, key by key (in
// pieces that the push-back stack holds), without leaving the field.
inline void type(std::string_view text) {
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, 40);
        text.remove_prefix(piece.size());
        console::push_key(console::key::f1);  // an exit key, read back below
        console::push_text(piece);
        addendum::edit_text(addendum::text_length(), false);
        EXPECT_EQ(console::get_key(), console::key::f1);
    }
}

// Runs edit_text over the keys and returns the key it handed back.
inline int edit(int start, std::initializer_list<int> keys, bool no_documents = false) {
    console::push_keys(keys);
    addendum::edit_text(start, no_documents);
    return console::get_key();
}

class text_test : public ::testing::Test {
protected:
    void SetUp() override {
        ensure_headless();
        console::clear_pushed_keys();
        addendum::text_hooks() = {};
        addendum::addendum_mode() = {};
        addendum::set_insert_mode(true);
        fill_screen();
    }
    void TearDown() override { console::clear_pushed_keys(); }
};

// The layout of a single-line field: record 0 filled from the field.
inline form::text_layout single_line(int length, int row, int col) {
    form::field_record f{0, 0, "", 0, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col),
                         static_cast<std::uint16_t>(length), 6, 0};
    return form::layout_of(f);
}

// Legal Description, AA-1-10: record 9.
inline const form::text_layout& legal() { return form::text_layouts[9]; }

}  // namespace text_test
