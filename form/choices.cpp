// form/choices: the choice handling of the field entry loop.
#include "form/choices.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "console/help.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/entry_services.h"
#include "form/nav_state.h"

namespace form {

namespace {

constexpr int mark_colour = 7;
constexpr int empty_colour = 6;
constexpr int blank_colour = 11;
constexpr std::string_view help_file = "FORM.HLP";
constexpr int grid_help_screen = 2;
constexpr int page_help_screen = 0;
// Shift-1 .. Shift-9 on the keyboards the form was made for.
constexpr std::string_view shifted_digits = "!@#$^&*()";

// Each code is the letter's place in the alphabet, so Ctrl-S is 19, or 0x13.
constexpr int ctrl_a = 0x01, ctrl_d = 0x04, ctrl_e = 0x05, ctrl_f = 0x06, ctrl_s = 0x13, ctrl_x = 0x18;
using console::key::ctrl_left, console::key::ctrl_right;

bool printable(int key) { return key >= 0x20 && key <= 0xFF && key != 0x7F; }

// A mark is stored as a one-character string, so value needs two bytes; mark 0 ends the string at
// its first byte and so empties it. Fields without a value buffer are passed over.
void set_value(field_record& f, char mark) {
    if (!f.value) return;
    f.value[0] = mark;
    if (mark) f.value[1] = 0;
}

char mark_of(const field_record& f) { return f.value ? f.value[0] : 0; }

// Keys that neither mark nor beep on a single mark field.
bool quiet_key(int key) {
    switch (key) {
        case ctrl_a: case ctrl_e: case ctrl_f: case console::key::enter: case ctrl_x:
        case console::key::f5: case console::key::f7: case console::key::f8: case console::key::f9:
        case console::key::up: case console::key::left: case console::key::right: case console::key::down:
        case ctrl_left: case ctrl_right: return true;
        default: return false;
    }
}

void clear_group(std::span<field_record> fields, int head, int count) {
    for (int i = 0; i < count; ++i) set_value(fields[static_cast<std::size_t>(head + i)], 0);
}

// Marks choice n (1-based) and clears the others.
void mark_only(std::span<field_record> fields, int head, int count, int n, char mark) {
    clear_group(fields, head, count);
    set_value(fields[static_cast<std::size_t>(head + n - 1)], mark);
    draw_group(fields, head);
}

void show_numbers(std::span<field_record> fields, int head, int count) {
    // The old marks are dropped from the values, while the digits go to the screen alone and stay
    // until the choices are drawn again.
    clear_group(fields, head, count);
    for (int i = 0; i < count; ++i) {
        const field_record& f = fields[static_cast<std::size_t>(head + i)];
        console::put_char_at(f.row, f.column, static_cast<char>('1' + i), empty_colour);
    }
}

// Screen columns from the head to the end of the group's last choice: the
// room a typed comment takes instead of the choices.
int comment_room(std::span<const field_record> fields, int head, int count) {
    const field_record& h = fields[static_cast<std::size_t>(head)];
    const field_record& last = fields[static_cast<std::size_t>(head + count - 1)];
    // A head at column 10 and a last choice at column 40 of length 1 give 40 + 1 - 10 = 31
    // columns.
    return std::max<int>(1, last.column + last.length - h.column);
}

void draw_comment(std::span<const field_record> fields, int head, int count) {
    const field_record& h = fields[static_cast<std::size_t>(head)];
    const int room = comment_room(fields, head, count);
    // Underscores fill the whole room before the text is written over them.
    console::put_text(h.row, h.column, std::string(static_cast<std::size_t>(room), '_'), empty_colour);
    console::put_text_n(h.row, h.column, h.value, mark_colour, room);
}

// The head's comment edited as a one-row text over the rest of the row.
choice_result edit_comment(std::span<field_record> fields, int head, int count, int key) {
    field_record& h = fields[static_cast<std::size_t>(head)];
    auto& edit = services().edit_text;
    if (!edit || !h.value) return {};  // no editor: the marks stay as they were
    for (int i = 1; i < count; ++i) set_value(fields[static_cast<std::size_t>(head + i)], 0);
    // A single character is a choice mark, not a comment, so it is not offered to the editor as
    // text.
    if (std::strlen(h.value) < 2) h.value[0] = 0;
    const int room = std::min<int>(h.length, comment_room(fields, head, count));
    draw_comment(fields, head, count);
    switch (key) {
        case ctrl_d: case ctrl_s: case console::key::f7: case console::key::f8:
        case console::key::left: case console::key::right: break;
        // The key that opened the comment is put back for the editor to read, so the first letter
        // typed is not lost; the keys listed above only open it.
        default: console::push_key(key);
    }
    // The editor works on a copy turned into a plain text field, so the head keeps its own type,
    // accelerator list and length.
    field_record line = h;
    line.type = ftype::text;
    line.extra = 0;
    line.length = static_cast<std::uint16_t>(room);
    std::string text = edit(line, 999, false);
    const int end_key = console::get_key();
    // The value buffer must hold h.length characters plus the NUL copied with them.
    text.resize(std::min<std::size_t>(text.size(), h.length));
    std::memcpy(h.value, text.c_str(), text.size() + 1);
    if (text.empty())
        draw_group(fields, head);
    else
        draw_comment(fields, head, count);
    return {choice_move::key, end_key};
}

// Two characters or more make a comment: "X" is a mark, "see" a comment.
bool holds_comment(const field_record& f) {
    return field_type(f) == ftype::choice_comment && f.value && std::strlen(f.value) >= 2;
}

// A comment that gave way to marks leaves the row as the page drew it: the
// labels between the choices come back.
void erase_comment(std::span<const field_record> fields, int head, int count) {
    const field_record& h = fields[static_cast<std::size_t>(head)];
    const int room = comment_room(fields, head, count);
    console::put_text(h.row, h.column, std::string(static_cast<std::size_t>(room), ' '), blank_colour);
    if (nav().page >= 0 && nav().page < page_count())
        for (const label& l : page_at(nav().page).labels)
            if (l.row == h.row && l.column >= h.column && l.column < h.column + room)
                console::put_text(l.row, l.column, l.text, l.colour);
    draw_group(fields, head);
}

choice_result single_mark(field_record& f, int key) {
    // A check field takes any printable character, the other type just the keys of its accelerator
    // list; the key itself becomes the mark, not an X.
    const bool allowed = field_type(f) == ftype::check
                             ? printable(key)
                             : in_list(key, accelerator_lists[std::min<std::size_t>(f.extra, accelerator_lists.size() - 1)]) > 0;
    if (allowed) {
        set_value(f, static_cast<char>(key));
        // A span of one record keeps draw_group from running on into option records behind the
        // field.
        draw_group(std::span<const field_record>(&f, 1), 0);
        return {choice_move::next, 0};
    }
    if (!quiet_key(key)) console::beep();
    return {};
}

}  // namespace

// The head counts whatever its type, so the result is at least 1, and the first record that is not
// an option ends the group.
int group_size(std::span<const field_record> fields, int head) {
    int n = 1;
    while (static_cast<std::size_t>(head + n) < fields.size() &&
           field_type(fields[static_cast<std::size_t>(head + n)]) == ftype::option)
        ++n;
    return n;
}

// Draws just the first character of each value, one cell per choice; a comment's remaining text
// needs draw_comment to show it and erase_comment to remove it.
void draw_group(std::span<const field_record> fields, int head) {
    const int count = group_size(fields, head);
    for (int i = 0; i < count; ++i) {
        const field_record& f = fields[static_cast<std::size_t>(head + i)];
        if (mark_of(f))
            console::put_char_at(f.row, f.column, mark_of(f), mark_colour);
        else
            console::put_char_at(f.row, f.column, '_', empty_colour);
    }
}

namespace {

// Tries the meanings of a key in turn: space, 0 and Alt-H for every type, then single marks,
// quoted marks, accelerators, shifted digits and last the comment. The order matters, since a
// comment takes whatever key is left over.
choice_result group_key(std::span<field_record> fields, int field, int key, bool grid_page) {
    field_record& f = fields[static_cast<std::size_t>(field)];
    const int type = field_type(f);
    const int count = (type == ftype::check || type == ftype::single_choice) ? 1 : group_size(fields, field);

    // Space is taken here before single_mark sees it, so it clears a check field although it
    // counts as printable.
    if (key == ' ') {
        clear_group(fields, field, count);
        draw_group(fields, field);
        return {};
    }
    if (key == '0') {
        show_numbers(fields, field, count);
        return {};
    }
    if (key == console::key::alt_h) {
        console::show_help(help_file, grid_page ? grid_help_screen : page_help_screen);
        return {};
    }
    if (type == ftype::check || type == ftype::single_choice) return single_mark(f, key);

    const bool marks = type != ftype::choice_plain;  // type 8 has neither "'" nor shifted digits
    bool quoted = false;
    if (marks && key == '\'') {
        // After the quote, a digit picks the choice and a third key gives the mark: ' 2 * puts *
        // on choice 2 and clears the others. If the second key is no such digit, it replaces key
        // and goes on to the shifted digits, skipping the accelerators.
        quoted = true;
        key = console::get_key();
        const int n = key - '0';
        if (n >= 1 && n <= count) {
            const field_record& choice = fields[static_cast<std::size_t>(field + n - 1)];
            console::set_cursor(choice.row, choice.column);
            const int mark = console::get_key();
            if (!printable(mark)) {
                console::beep();
                return {};
            }
            mark_only(fields, field, count, n, static_cast<char>(mark));
            return {choice_move::next, 0};
        }
    }
    if (!quoted) {
        const int n = in_list(key, accelerator_lists[std::min<std::size_t>(f.extra, accelerator_lists.size() - 1)]);
        if (n >= 1 && n <= count) {
            mark_only(fields, field, count, n, 'X');
            return {choice_move::next, 0};
        }
    }
    if (marks) {
        const int n = in_list(key, shifted_digits);
        if (n > count) {
            console::beep();
            return {};
        }
        if (n >= 1) {
            int mark = 'X';
            if (quoted) {
                mark = console::get_key();
                if (!printable(mark)) {
                    console::beep();
                    return {};
                }
            }
            // Unlike mark_only this leaves the other marks alone and the cursor on the field, so
            // several choices can be marked: @ is second in shifted_digits and puts X on choice 2.
            set_value(fields[static_cast<std::size_t>(field + n - 1)], static_cast<char>(mark));
            draw_group(fields, field);
            return {};
        }
    }
    if (type == ftype::choice_comment) return edit_comment(fields, field, count, key);
    // Only a typed character stands for a wrong choice; a command key of
    // another screen (Alt-A, Home, ...) must not wipe the marks.
    if (printable(key)) {
        show_numbers(fields, field, count);
        console::beep();
    } else if (!quiet_key(key)) {
        console::beep();
    }
    return {};
}

}  // namespace

// Compares the head before and after the key, so a comment's end is caught here whichever branch
// of group_key caused it. Space on the comment "see" empties the head; draw_group repaints only
// one cell per choice, so the row has to be restored as well.
choice_result choice_key(std::span<field_record> fields, int field, int key, bool grid_page) {
    const field_record& head = fields[static_cast<std::size_t>(field)];
    const bool had_comment = holds_comment(head);
    const choice_result r = group_key(fields, field, key, grid_page);
    if (had_comment && !holds_comment(head)) erase_comment(fields, field, group_size(fields, field));
    return r;
}

}  // namespace form
