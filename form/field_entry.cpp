// form/field_entry: the field entry loop, its key table and the number rules of edited fields.
#include "form/field_entry.h"

#include <algorithm>
#include <cstring>

#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "form/address.h"
#include "form/choices.h"
#include "form/draw.h"
#include "form/entry_services.h"
#include "form/grid_columns.h"
#include "form/nav_state.h"
#include "form/page_end.h"
#include "form/questions.h"
#include "host/strings.h"
#include "shell/block.h"

namespace form {

namespace {

namespace key = console::key;

constexpr int address_colour = 4;
constexpr int prompt_colour = 4;
constexpr int current_prompt_colour = 5;
constexpr int mode_colour = 1;
constexpr int value_done_colour = 7;
constexpr int empty_colour = 6;
constexpr int blank_colour = 11;

constexpr int ctrl_d = 0x04, ctrl_e = 0x05, ctrl_x = 0x18;
using key::alt_o, key::alt_x, key::alt_equals, key::alt_6, key::ctrl_f1, key::ctrl_f6;
// The editor is asked to start past any text: it stops at the end.
constexpr int end_of_text = 999;

bool is_choice(const field_record& f) {
    switch (field_type(f)) {
        case ftype::check: case ftype::choice: case ftype::choice_comment: case ftype::option:
        case ftype::choice_plain: case ftype::single_choice: return true;
        default: return false;
    }
}

bool ends_cleanly(int end_key) { return end_key == key::enter || end_key == key::tab || end_key == key::shift_tab; }

std::string trim(std::string_view s) { return std::string(host::trim(s, " ")); }

// The keys of the loop's own table; every other key goes to the field's type.
bool loop_key(int k) {
    switch (k) {
        case key::enter: case ctrl_x: case key::f9: case key::down: case ctrl_e: case key::f5: case key::up:
        case key::tab: case key::shift_tab: case ctrl_d: case key::right: case key::f8: case key::esc:
        case key::f1: case key::shift_f1: case key::f3: case key::f10: case key::pgup: case key::pgdn:
        case key::alt_z: case key::shift_f10: case key::f2: case key::f4: case key::f6: case key::alt_c:
        case key::alt_e: case key::alt_m: case key::alt_r: case alt_o: case alt_x: case alt_equals: return true;
        default: return (k >= key::alt_1 && k <= alt_6) || (k >= ctrl_f1 && k <= ctrl_f6);
    }
}

// What the loop does next after a key.
struct step {
    enum kind { stay, go, leave } what = stay;
    int target = 0;  // the field for go, the key for leave
};

int previous_editable(std::span<const field_record> fields, int from) {
    for (int i = from; i >= 0; --i)
        if (!cursor_skips(fields[static_cast<std::size_t>(i)])) return i;
    return -1;
}

// Tab and Shift-Tab: the next (or previous) editable field on the same
// screen row, going round the page; the field itself when it is alone there.
int same_row(std::span<const field_record> fields, int field, int direction) {
    const int count = static_cast<int>(fields.size());
    const int row = fields[static_cast<std::size_t>(field)].row;
    for (int i = 1; i < count; ++i) {
        const int j = ((field + direction * i) % count + count) % count;
        const field_record& f = fields[static_cast<std::size_t>(j)];
        if (!cursor_skips(f) && f.row == row) return j;
    }
    return field;
}

void show_address(int field) {
    const nav_state& n = nav();
    console::put_text(0, 0, "          ", address_colour);
    console::put_text(0, 0, field_address(current_section().letter, n.letter, n.page_in_screen + 1, field + 1),
                      address_colour);
}

void remember_before(std::span<const field_record> fields, int field) {
    nav_state& n = nav();
    const field_record& f = fields[static_cast<std::size_t>(field)];
    n.before_value.assign(f.value ? f.value : "");
    if (n.before_value.size() > 100) n.before_value.resize(100);
    n.before_options.fill(0);
    if (!is_choice_head(f)) return;
    const int count = std::min<int>(group_size(fields, field) - 1, static_cast<int>(n.before_options.size()));
    for (int i = 0; i < count; ++i) {
        const field_record& o = fields[static_cast<std::size_t>(field + 1 + i)];
        n.before_options[static_cast<std::size_t>(i)] = o.value ? o.value[0] : 0;
    }
}

void leave_prompt(const field_record& f, bool grid_page) {
    if (!f.prompt || !f.prompt[0]) return;
    if (!grid_page)
        console::put_text(f.prompt_row, f.prompt_column, f.prompt, prompt_colour);
    else if (field_type(f) != ftype::computed_number)
        console::put_text(f.prompt_row, f.prompt_column, std::string(76, ' '), blank_colour);
}

void store_value(field_record& f, const std::string& text) {
    if (!f.value) return;
    const std::size_t n = std::min<std::size_t>(text.size(), f.length);
    std::memcpy(f.value, text.data(), n);
    f.value[n] = 0;
}

// The edited value on a single row: the underline, then the text in the
// colour of a finished entry. Laid-out fields are drawn through their layout.
void redraw_edited(const field_record& f) {
    if (f.extra != 0) {
        draw_field(f);
        return;
    }
    console::set_cursor(f.row, f.column);
    console::put_text(f.row, f.column, std::string(f.length, '_'), empty_colour);
    if (f.value) console::put_text_n(f.row, f.column, f.value, value_done_colour, f.length);
}

// Edits a text-like field; returns the key that ended the edit.
int edit_field(field_record& f, int start_index) {
    auto& edit = services().edit_text;
    if (!edit) {
        console::set_cursor(f.row, f.column);
        return console::get_key();
    }
    std::string text = edit(f, start_index, false);
    const int end_key = console::get_key();
    if (text.size() > f.length) text.resize(f.length);
    console::put_text(24, 1, "        ", blank_colour);
    const int type = field_type(f);
    if (type == ftype::number || type == ftype::adjust) text = finish_number(f, text, end_key);
    if (type == ftype::rtext) text = finish_rtext(f, text, end_key);
    store_value(f, text);
    redraw_edited(f);
    return end_key;
}

class field_loop {
public:
    field_loop(bool menu_flag)
        : n_(nav()), fields_(page_at(n_.page).fields), count_(static_cast<int>(fields_.size())),
          grid_(n_.comparable_column != 0), menu_flag_(menu_flag) {}

    int run(int start) {
        n_.drawing = true;
        int field = skip_to_editable(fields_, std::max(start, 0));
        int key = 0;
        for (;;) {
            if (services().run_entry_hooks) field = services().run_entry_hooks(field, key);
            n_.field = field;
            left_from_ = std::clamp(field, 0, std::max(count_ - 1, 0));
            if (field >= 0 && field < count_) show_address(field);
            step s;
            if (field < 0 || field >= count_) {
                // A page without a field to edit: the F10 that asks for its
                // approval ends it, so that the question waits for the user.
                if (key == 0 && console::peek_pushed_key() == key::f10) key = console::get_key();
                s = {step::leave, key ? key : key::enter};
            } else {
                s = on_field(field, key);
            }
            if (s.what == step::go) {
                s = exit_field(field, s.target, key);
            } else {
                s = exit_field(field, -1, s.target);
            }
            if (s.what == step::go) {
                field = s.target;
                continue;
            }
            const page_end_answer a = page_end_question(s.target, left_from_);
            if (!a.leave) {
                field = a.field;
                key = s.target;
                continue;
            }
            n_.drawing = false;
            n_.field = left_from_;
            return a.key;
        }
    }

private:
    // Edits the field until a key moves the cursor away or leaves the page.
    // `key` receives the key that did it.
    step on_field(int field, int& key) {
        field_record& f = fields_[static_cast<std::size_t>(field)];
        remember_before(fields_, field);
        if (f.prompt && f.prompt[0]) console::put_text(f.prompt_row, f.prompt_column, f.prompt, current_prompt_colour);
        if (cursor_skips(f)) {
            draw_field(f);
            const bool back = key == key::up || key == ctrl_e || key == key::f5 || key == -1;
            const int next = back ? previous_editable(fields_, field - 1) : skip_to_editable(fields_, field + 1);
            if (next < 0) return {step::leave, -1};
            return next >= count_ ? step{step::leave, key ? key : key::enter} : step{step::go, next};
        }
        const bool has_addendum = services().has_addendum_in_use && services().has_addendum_in_use(f);
        console::put_text(24, 73, has_addendum ? "ADDEND " : mode_text(f), mode_colour);
        if (menu_flag_) console::put_text(24, 10, "MENU", mode_colour);
        int start_index = 0;
        for (;;) {
            if (is_text_type(f)) {
                key = edit_field(f, start_index);
            } else {
                console::set_cursor(f.row, f.column);
                key = console::get_key();
            }
            step s = dispatch(field, key);
            if (s.what == step::stay && is_text_type(f)) start_index = end_of_text;
            if (s.what != step::stay) return s;
        }
    }

    step next_field(int field, int key) {
        const int next = skip_to_editable(fields_, field + 1);
        return next >= count_ ? step{step::leave, key} : step{step::go, next};
    }

    step dispatch(int field, int key) {
        field_record& f = fields_[static_cast<std::size_t>(field)];
        auto& sv = services();
        switch (key) {
            case key::enter: case ctrl_x: case key::f9: case key::down:
                if (grid_ && sv.grid_shorthand) sv.grid_shorthand(f);
                return next_field(field, key);
            case ctrl_e: case key::f5: case key::up: {
                const int prev = previous_editable(fields_, field - 1);
                return prev < 0 ? step{step::leave, -1} : step{step::go, prev};
            }
            case key::tab: return moved(field, same_row(fields_, field, 1));
            case key::shift_tab: return moved(field, same_row(fields_, field, -1));
            case ctrl_d: case key::right: case key::f8: return {};
            case key::esc:
                n_.save_on_exit = false;
                return {step::leave, key::f3};
            case key::f1: case key::shift_f1: case key::f3: case key::f10: case key::pgup: case key::pgdn:
            case key::alt_z: case key::shift_f10: return {step::leave, key};
            case key::f2: save_report_now(); return {};
            case key::f4: return menu_flag_ ? step{step::leave, key} : step{};
            case key::f6: return after_command(field, sv.documents ? sv.documents(f) : 0);
            case key::alt_c: case key::alt_e: return grid_ ? step{step::leave, key} : step{};
            case key::alt_m:
                if (!grid_) return {};
                n_.save_on_exit = true;
                n_.review_viewer = false;
                return {step::leave, key};
            case key::alt_r: return {};  // no review program serves this form
            case alt_o: return after_command(field, sv.grid_options ? sv.grid_options() : 0);
            case alt_x: return after_command(field, sv.extract ? sv.extract(grid_) : 0);
            case alt_equals: return after_command(field, sv.calculator ? sv.calculator(f) : 0);
            default: break;
        }
        if ((key >= key::alt_1 && key <= alt_6) || (key >= ctrl_f1 && key <= ctrl_f6)) {
            if (!grid_ || !sv.comparable_command) return {};
            const int leave_key = sv.comparable_command(key);
            return leave_key ? step{step::leave, leave_key} : step{};
        }
        if (!is_choice(f)) return {};
        const choice_result r = choice_key(fields_, field, key, grid_);
        if (r.move == choice_move::next) return next_field(field, key::enter);
        if (r.move == choice_move::key) return table_only(field, r.key);
        return {};
    }

    step moved(int field, int target) { return target == field ? step{} : step{step::go, target}; }

    // A command's screens are done: the key it hands back acts as if typed.
    step after_command(int field, int next_key) {
        if (next_key == 0 || next_key == key::f6) return {};
        return dispatch(field, next_key);
    }

    // The key that ended a comment: only the loop's own keys act on it, so
    // that a key the editor ends on cannot reopen the editor for ever.
    step table_only(int field, int k) { return loop_key(k) ? dispatch(field, k) : step{}; }

    // The cursor leaves the field towards `next` (-1: the page is left with
    // `key`): the prompt goes back to its resting colour and the exit hooks
    // have their say.
    step exit_field(int field, int next, int key) {
        if (field >= 0 && field < count_) leave_prompt(fields_[static_cast<std::size_t>(field)], grid_);
        if (services().run_exit_hooks) next = services().run_exit_hooks(next, key);
        if (next >= 0 && next < count_) return {step::go, next};
        return {step::leave, key};
    }

    nav_state& n_;
    std::span<field_record> fields_;
    int count_;
    bool grid_;
    bool menu_flag_;
    int left_from_ = 0;
};

}  // namespace

int skip_to_editable(std::span<const field_record> fields, int from) {
    int i = std::max(from, 0);
    while (i < static_cast<int>(fields.size()) && cursor_skips(fields[static_cast<std::size_t>(i)])) ++i;
    return i;
}

std::string finish_number(const field_record& f, const std::string& text, int end_key) {
    auto& flags = console::num_flags();
    const double v = console::parse_number(text);
    const std::string typed = trim(text);
    // Words without a digit are no number: the reader would make them a
    // zero and the typed text would be lost. An empty field is a zero and
    // shows the field's zero text.
    bool clean = !flags.not_clean() && (typed.empty() || typed.find_first_of("0123456789") != std::string::npos);
    if (!clean && !typed.empty() && typed == trim(console::zero_text(zero_text_index(f)))) clean = true;
    if (!clean || !ends_cleanly(end_key)) return text;
    flags.set_not_clean(false);
    if (field_type(f) == ftype::adjust && shell::block() && shell::block_byte(shell::off::plus_sign))
        flags.set_sign_seen(true);
    return console::format_number(v, f.length, f.colour, f.type);
}

std::string finish_rtext(const field_record& f, const std::string& text, int end_key) {
    if (!ends_cleanly(end_key)) return text;
    std::string t = text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (trim(t).empty()) return text;
    if (t.size() < f.length) t.insert(0, f.length - t.size(), ' ');
    return t;
}

const char* mode_text(const field_record& f) {
    switch (field_type(f)) {
        case ftype::text: return " TEXT  ";
        case ftype::number: return "NUMBER ";
        case ftype::adjust: return "ADJUST ";
        case ftype::code: return " CODE  ";
        case ftype::rtext: return " RTEXT ";
        default: return "CHECK  ";
    }
}

int enter_fields(bool menu_flag, int start_field) { return field_loop(menu_flag).run(start_field); }

}  // namespace form
