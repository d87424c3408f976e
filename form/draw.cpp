// form/draw: a page's labels, prompts, empty underlines and values, as the field entry loop expects to find them.
#include "form/draw.h"

#include <algorithm>
#include <string>

#include "console/screen.h"
#include "console/text.h"
#include "form/entry_services.h"
#include "form/nav_state.h"
#include "form/report_state.h"
#include "host/terminal.h"

namespace form {

namespace {

constexpr int prompt_colour = 4;
constexpr int report_name_colour = 5;
constexpr int empty_colour = 6;
constexpr int value_colour_choice = 7;

void underline(int row, int col, int count, int colour) {
    if (count <= 0) return;
    console::put_text(row, col, std::string(static_cast<std::size_t>(count), '_'), colour);
}

// The empty text field over its layout: the first row, the rest of the
// first printed line, then the continuation rows in upper/lower pairs. Off
// the grid pages the continuation rows carry "-" (upper) and "+" (lower)
// in the column before them, so the pairs can be told apart.
void draw_empty_text(const field_record& f, bool grid_page) {
    const text_layout t = layout_of(f);
    const int m = t.max_length, fl = t.first_line_length, u = t.upper_row_length;
    const int k = t.continuation_column, w = t.continuation_width;
    int row = t.first_row;
    underline(row, t.first_column, std::min(fl, u), empty_colour);
    const auto continuation = [&](int r, int count, bool lower) {
        if (!grid_page && k > 0) console::put_char_at(r, k - 1, lower ? '+' : '-', empty_colour);
        underline(r, k, count, empty_colour);
    };
    if (u < fl) continuation(++row, fl - u, true);
    bool lower = false;
    for (int left = m - fl; left > 0 && w > 0; left -= w) {
        continuation(++row, std::min(w, left), lower);
        lower = !lower;
    }
}

// A choice value, or a type 3 head holding a typed comment: the comment
// takes the row up to the group's last choice, whose marks are then not drawn.
// Returns how many option records the comment covered.
int draw_choice(std::span<const field_record> fields, std::size_t i) {
    const field_record& f = fields[i];
    const std::string_view value = f.value ? std::string_view(f.value) : std::string_view();
    if (field_type(f) == ftype::choice_comment && value.size() >= 2) {
        std::size_t last = i;
        while (last + 1 < fields.size() && field_type(fields[last + 1]) == ftype::option) ++last;
        console::put_text(f.row, f.column, value, value_colour_choice);
        const int end = fields[last].column + fields[last].length;
        underline(f.row, f.column + static_cast<int>(value.size()), end - f.column - static_cast<int>(value.size()),
                  empty_colour);
        return static_cast<int>(last - i);
    }
    if (value.empty())
        console::put_char_at(f.row, f.column, '_', empty_colour);
    else
        console::put_text(f.row, f.column, value, value_colour_choice);
    return 0;
}

void draw_computed(const field_record& f) {
    underline(f.row, f.column, f.length, value_colour(f));
    if (f.value) console::put_text_n(f.row, f.column, f.value, value_colour(f), f.length);
}

void draw_text(const field_record& f, bool grid_page) {
    draw_empty_text(f, grid_page);
    if (f.value && f.value[0] && services().draw_text_value) services().draw_text_value(const_cast<field_record&>(f));
}

void draw_report_name() {
    std::string name = report().report_name;
    console::cut_extension(name);
    if (name.empty()) return;
    if (name.size() > 80) name.erase(0, name.size() - 80);
    console::put_text(0, 80 - static_cast<int>(name.size()), name, report_name_colour);
}

int last_editable_field(std::span<const field_record> fields) {
    for (int i = static_cast<int>(fields.size()) - 1; i >= 0; --i)
        if (!cursor_skips(fields[static_cast<std::size_t>(i)])) return i;
    return -1;
}

// Draws one field; returns the number of following records it drew too.
int draw_one(std::span<const field_record> fields, std::size_t i, bool grid_page) {
    const field_record& f = fields[i];
    switch (field_type(f)) {
        case ftype::text:
        case ftype::number:
        case ftype::adjust:
        case ftype::code:
        case ftype::rtext: draw_text(f, grid_page); return 0;
        case ftype::computed_number:
        case ftype::computed_text: draw_computed(f); return 0;
        case ftype::hidden: return 0;
        case ftype::check:
        case ftype::choice:
        case ftype::choice_comment:
        case ftype::option:
        case ftype::choice_plain:
        case ftype::single_choice: return draw_choice(fields, i);
        default: {
            static constexpr std::string_view bad = "Error - draw_page/ftype bad.";
            host::tty_write(bad.data(), bad.size());
            return 0;
        }
    }
}

}  // namespace

void draw_fields(std::span<const label> labels, std::span<field_record> fields, bool grid_page) {
    console::cursor_hide();
    nav().field_count = static_cast<int>(fields.size());
    nav().last_editable = last_editable_field(fields);
    draw_report_name();
    for (const label& l : labels) console::put_text(l.row, l.column, l.text, l.colour);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const field_record& f = fields[i];
        if (!grid_page && f.prompt && f.prompt[0]) console::put_text(f.prompt_row, f.prompt_column, f.prompt, prompt_colour);
        i += static_cast<std::size_t>(draw_one(fields, i, grid_page));
    }
}

void draw_page(int page) {
    if (page < 0 || page >= page_count()) return;
    const page_entry& p = page_at(page);
    draw_fields(p.labels, p.fields, nav().comparable_column != 0);
    console::cursor_hide();
    if (services().run_page_hooks) services().run_page_hooks(page_number_in_screen(current_section(), page), p.letter);
    console::cursor_from_shell();
}

void draw_field(const field_record& f) {
    const bool grid_page = nav().comparable_column != 0;
    if (is_text_type(f)) {
        draw_text(f, grid_page);
    } else if (field_type(f) == ftype::computed_number || field_type(f) == ftype::computed_text) {
        draw_computed(f);
    } else if (field_type(f) != ftype::hidden) {
        draw_choice(std::span<const field_record>(&f, 1), 0);
    }
}

}  // namespace form
