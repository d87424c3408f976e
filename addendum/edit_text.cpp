// edit_text: the key loop over the text buffer, insert and overtype, and the overflow of a full field into its addendum.
#include "addendum/edit_text.h"

#include "addendum/edit_keys.h"
#include "addendum/text_buffer.h"
#include "addendum/text_state.h"
#include "console/help.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "shell/block.h"

#include <cctype>
#include <cstring>

namespace addendum {

namespace {

// Programs started without a shell block keep the mode here.
std::uint8_t local_insert_mode = 1;

// Runs the editing of one text: reads a key, changes the shared text buffer and cursor, redraws,
// and goes on until a key leaves or an addendum line is full. edit_text offers a key to the
// documents hook where that applies, then treats it as a character, and last looks it up in the
// key table and lets act carry it out. The helpers read the text, cursor, line mode and hooks from
// shared state, so the caller must set up mode and hooks before the call. A key that leaves is
// pushed back for the caller to read.
constexpr int mode_row = 24, mode_col = 1, mode_colour = 1;
constexpr int column_row = 12, column_col = 5, column_colour = 1;
constexpr int addendum_help_topic = 4, grid_help_topic = 2;
constexpr const char* help_file = "FORM.HLP";

bool printable(int key) { return key >= 0x20 && key <= 0xFF && key != 0x7F; }

// Holds edit_text's argument for the helpers; each call of edit_text sets it again.
bool no_documents_flag = false;

// Puts the character in at the cursor as the mode says and shows it.
void type_char(char ch) {
    const int i = cursor().index;
    // A refused character leaves the text alone, so there is nothing to draw.
    if (!(insert_mode() ? insert_char(i, ch) : overtype_char(i, ch))) return;
    detail::draw_typed();
    redraw_text(false);
}

// The section a full field overflows into: the field's own, while it has
// no text; -1 when the field is not full or must not overflow.
int overflow_section() {
    if (!detail::beyond(detail::state(), cursor()) || no_documents_flag || addendum_mode().active) return -1;
    if (!shell::block_byte(shell::off::overflow_addendum)) return -1;
    const int section = text_hooks().field_section();
    if (section < 0 || text_hooks().first_text_line(section) != -1) return -1;
    return section;
}

// A character typed into a full field goes into the text and on into the
// addendum editor.
bool overflow_into_addendum(char ch) {
    const int section = overflow_section();
    if (section < 0) return false;
    // The character is inserted before the editor opens. A refused one opens nothing but still
    // counts as handled, so edit_text does not type it again.
    if (insert_char(cursor().index, ch)) text_hooks().open_addendum(section);
    return true;
}

// The character that has just filled the field and carried its last word
// past the last row opens the editor at once, so nothing typed disappears.
void open_overflow() {
    const int section = overflow_section();
    if (section >= 0) text_hooks().open_addendum(section);
}

void type_ruler(int key) {
    const char ch = static_cast<char>(std::toupper(key));
    // A typed l passes as L; another letter, or a cursor behind the last character, beeps and
    // changes nothing.
    if ((ch != 'L' && ch != 'D' && ch != 'R') || cursor().index >= text_length()) {
        console::beep();
        return;
    }
    type_char(ch);
}

// Emptied text and an empty field display.
void empty_field() {
    empty_text();
    clear_text_field();
}

// Del and Backspace on a ruler line put the filler back instead.
void rub_out(bool before) {
    const int i = cursor().index;
    if (before) {
        if (i == 0) return;
        cursor_back();
    }
    // Read again because Backspace has moved the cursor: from index 5 it removes the character at
    // 4.
    const int at = cursor().index;
    if (addendum_mode().ruler) {
        // Replacing instead of deleting keeps the later ruler marks in their columns.
        if (at < text_length()) text_buffer()[at] = ruler_filler;
    } else if (!delete_char(at)) {
        return;
    }
    redraw_text(false);
}

void delete_word() {
    const int i = cursor().index;
    delete_to_space(i);
    // The same index serves twice: once the word is gone, the spaces behind it begin there.
    delete_spaces(i);
    redraw_text(false);
}

void type_date() {
    const int i = cursor().index;
    const int n = insert_date(i);
    if (!n) return;
    redraw_text(true);
    // The cursor goes behind the date: 8 characters inserted at 5 put it at 13.
    cursor_to(i + n);
}

void show_help_here() {
    int topic;
    if (addendum_mode().active)
        topic = addendum_help_topic;
    else if (text_hooks().in_market_grid())
        topic = grid_help_topic;
    else
        topic = text_hooks().screen_help_topic();
    console::show_help(help_file, topic);
}

void show_mode(bool at_entry) {
    const bool on = insert_mode();
    // The entry texts have 9 characters and the later ones 8, so a toggle leaves the ninth column
    // as it is.
    if (at_entry)
        console::put_text(mode_row, mode_col, on ? " INSERT  " : "OVERTYPE ", mode_colour);
    else
        console::put_text(mode_row, mode_col, on ? " INSERT " : "OVERTYPE", mode_colour);
}

void show_column() {
    console::print_at(column_row, column_col, column_colour, "Column: %2d", cursor().index);
}

enum class step { go_on, leave };

step act(key_action action) {
    // Taken before the action, so the exit tests see the cursor where the key found it.
    const int i = cursor().index;
    const int len = text_length();
    const bool ruler = addendum_mode().ruler;
    switch (action) {
    case key_action::beep: console::beep(); return step::go_on;
    case key_action::beep_twice:
        console::beep();
        console::beep();
        return step::go_on;
    case key_action::ignore: return step::go_on;
    case key_action::exit: return step::leave;
    case key_action::exit_unless_ruler:
        if (!ruler) return step::leave;
        console::beep();
        return step::go_on;
    case key_action::exit_unless_no_documents:
        if (!no_documents_flag) return step::leave;
        console::beep();
        return step::go_on;
    case key_action::enter:
        if (len == 1 && text_buffer()[0] == ' ' && i == 1) empty_field();
        return step::leave;
    case key_action::back:
        if (i == 0) return step::leave;
        cursor_back();
        return step::go_on;
    case key_action::forward:
        if (i >= len || i > max_insert_index) return step::leave;
        cursor_forward();
        return step::go_on;
    case key_action::up:
        if (i == 0) return step::leave;
        cursor_up();
        return step::go_on;
    case key_action::down:
        // In a text of 10 characters index 9 leaves and 8 moves down; an empty text leaves at
        // once, as 0 is not below -1.
        if (i >= len - 1 || i > max_insert_index) return step::leave;
        cursor_down();
        return step::go_on;
    case key_action::word_left_or_exit:
        if (i == 0) return step::leave;
        [[fallthrough]];
    case key_action::word_left: word_left(); return step::go_on;
    case key_action::word_right_or_exit:
        if (i >= len) return step::leave;
        [[fallthrough]];
    case key_action::word_right: word_right(); return step::go_on;
    case key_action::home: cursor_home(); return step::go_on;
    case key_action::end: cursor_end(); return step::go_on;
    case key_action::del: rub_out(false); return step::go_on;
    // The deletion comes first, then edit_text pushes the same key back, so the caller gets to see
    // it as well.
    case key_action::del_then_exit: rub_out(false); return step::leave;
    case key_action::backspace: rub_out(true); return step::go_on;
    case key_action::delete_word: delete_word(); return step::go_on;
    case key_action::delete_word_then_exit: delete_word(); return step::leave;
    case key_action::toggle_mode:
        set_insert_mode(!insert_mode());
        show_mode(false);
        return step::go_on;
    case key_action::empty: empty_field(); return step::go_on;
    case key_action::date:
        if (ruler)
            console::beep();
        else
            type_date();
        return step::go_on;
    case key_action::open_addendum: {
        const int section = no_documents_flag ? -1 : text_hooks().field_section();
        if (section < 0)
            console::beep();
        else
            text_hooks().open_addendum(section);
        return step::go_on;
    }
    case key_action::help:
        if (!no_documents_flag || addendum_mode().active) show_help_here();
        return step::go_on;
    case key_action::documents:
        // The protocol has already had the key when documents are on.
        console::beep();
        return step::go_on;
    }
    return step::go_on;
}

bool document_key(int key) {
    return key == console::key::f6 || key == console::key::shift_f6 || key == host::key::alt_f(6);
}

}  // namespace

edit_hooks& text_hooks() {
    // One object for the whole program, made at the first call; the reference lets callers fill in
    // the hooks.
    static edit_hooks hooks;
    return hooks;
}

addendum_line_mode& addendum_mode() {
    static addendum_line_mode mode;
    return mode;
}

bool insert_mode() {
    // With a shell block the mode lives there and the local copy is not read, so reading and
    // setting must choose by the same test.
    return (shell::block() ? shell::block_byte(shell::off::insert_mode) : local_insert_mode) != 0;
}

void set_insert_mode(bool on) {
    if (shell::block())
        shell::set_block_byte(shell::off::insert_mode, on ? 1 : 0);
    else
        local_insert_mode = on ? 1 : 0;
}

std::string_view edit_text(int start_index, bool no_documents) {
    no_documents_flag = no_documents;
    addendum_line_mode& mode = addendum_mode();
    mode.line_full = false;
    show_mode(true);
    cursor_to(start_index);
    place_cursor();

    for (;;) {
        if (mode.active) show_column();
        place_cursor();
        const int key = console::get_key();

        // While the hook reports busy, other keys go to it as well as the F6 ones. On an answer
        // other than ignore or end_edit the key goes on to the normal handling below.
        if (!no_documents && !mode.active && (document_key(key) || text_hooks().documents_busy())) {
            // Without a hook the comma expression beeps and answers ignore, so the key is dropped.
            const doc_answer answer =
                text_hooks().document_key ? text_hooks().document_key(key) : (console::beep(), doc_answer::ignore);
            if (answer == doc_answer::ignore) continue;
            if (answer == doc_answer::end_edit) {
                complete_redraw();
                console::push_key(key);
                break;
            }
        }

        if (printable(key)) {
            const char ch = static_cast<char>(key);
            if (mode.ruler)
                type_ruler(key);
            else if (!overflow_into_addendum(ch))
                {
                type_char(ch);
                open_overflow();
            }
            if (mode.active && text_length() >= text_max_length()) {
                complete_redraw();
                // No key is pushed back here, unlike on the other ways out: the character has
                // already been handled, and line_full tells the caller why the edit ended.
                mode.line_full = true;
                break;
            }
            continue;
        }

        const key_entry& entry = key_entry_of(key);
        if (act(mode.active ? entry.addendum : entry.field) == step::leave) {
            complete_redraw();
            console::push_key(key);
            break;
        }
    }
    place_cursor();
    // A view of the shared buffer, not a copy: the next edit changes what it shows.
    return {text_buffer(), static_cast<std::size_t>(text_length())};
}

}  // namespace addendum
