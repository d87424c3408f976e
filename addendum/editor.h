// addendum/editor: the full-screen addendum editor over one section's pool lines, opened from a field or the sections menu.
#pragma once

#include <functional>

#include "form/model.h"

namespace addendum {

constexpr const char* reference_text = "See Attached Addendum.";

// Where the editor reaches commands that live elsewhere. Until they are
// installed each one beeps and changes nothing.
struct editor_hooks {
    // Ctrl-K: the block and block file commands, on the current line.
    std::function<void(int section, int line, int column)> block_command;
    // F6, Shift-F6: documents or scraps inserted at the cursor.
    std::function<void(int section, int line, int column, int key)> documents;
    // Alt-X: "Extract Section From Report" into the section.
    std::function<void(int section)> extract;
};
editor_hooks& editor_commands();

// Edits the section until Esc or F3. From a field (from_menu false) the
// field's text is taken from the text buffer, which the field's edit_text
// holds, and may move into the section and back (with the reference
// "See Attached Addendum." left in the field); the field is set up again
// (SCREEN_CONVERT, INIT_TEXT) before the editor returns. From the menu the
// field is not touched (it may be null). start_line -1: the display ends
// with the section's last line and the cursor stands at its end; else the
// display starts with that line, the cursor at its start.
void open_addendum(form::field_record* field, int section, bool from_menu, int start_line);

// Free lines for the section's group, less the sections of that group that
// hold nothing but one empty line.
int remaining_lines(int section);

}  // namespace addendum
