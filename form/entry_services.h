// form/entry_services: the work above the form layer that page drawing and field entry call (text editor, calculations, addenda, imports), installed by formfill.
#pragma once

#include <functional>
#include <string>

#include "form/model.h"

namespace form {

// The form layer draws pages and runs the field entry loop, but the text
// editor, the field hooks, the addendum editor and the comparable commands
// live in the libraries above it. formfill fills this table at start-up; an
// entry left empty does the harmless thing (nothing, or a beep where noted),
// so a key whose work has not been installed never loses a value.
struct entry_services {
    // Text fields.
    // Shows a non-empty value over the field's layout (the empty underline
    // is the caller's).
    std::function<void(field_record& field)> draw_text_value;
    // Edits the field's value from the start index and returns the edited
    // text; the key that ended the edit is pushed back for the caller.
    // Empty: the field cannot be edited, the next key is read as is.
    std::function<std::string(field_record& field, int start_index, bool no_documents)> edit_text;

    // Field hooks, in the order the field entry loop runs them.
    std::function<void(int page_number, char letter)> run_page_hooks;
    std::function<int(int field, int last_key)> run_entry_hooks;  // returns the field to edit
    std::function<int(int next_field, int key)> run_exit_hooks;   // returns the next field

    // Market grid: the shorthand of a value left with Enter/Down, the
    // page-turn adjustment of PgUp/PgDn, the column commands (Alt-1..Alt-6,
    // Ctrl-F1..Ctrl-F6; returns the key that leaves the page, or 0 to stay),
    // and clearing the current column (Alt-Z on a grid page).
    std::function<void(field_record& field)> grid_shorthand;
    std::function<int(int key)> grid_page_keys;
    std::function<int(int key)> comparable_command;
    std::function<void()> zap_comparable_column;

    // Commands with their own screens; each returns the key that the field
    // entry loop acts on next, or 0 when the field stays as it was.
    std::function<int(field_record& field)> documents;        // F6, Shift-F6
    std::function<int(field_record& field)> calculator;       // Alt-=
    std::function<int()> grid_options;                        // Alt-O
    std::function<int(bool on_grid_page)> extract;            // Alt-X
    std::function<bool(const field_record& field)> has_addendum_in_use;  // mode "ADDEND "
    std::function<void(int section)> open_addendum_section;   // a sections menu item; the field is untouched
    std::function<void(int item)> sketch_program;             // DRAW MENU item 0 or 1
};

entry_services& services();

}  // namespace form
