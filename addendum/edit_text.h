// addendum/edit_text: the key loop that edits the text buffer in a form text field, a one-line prompt or the addendum editor's line.
#pragma once

#include <functional>
#include <string_view>

namespace addendum {

// What the document protocol makes of a key it was offered.
enum class doc_answer {
    process,   // edit_text handles the key as usual
    ignore,    // the key is used up (the protocol may have edited the text itself)
    end_edit,  // edit_text ends and hands the key back (insert or save)
};

// Where edit_text reaches code that lives elsewhere. Later parts install
// their own; the defaults keep every such key harmless.
struct edit_hooks {
    // Addendum section named like the field being edited, -1 when none
    // (default: -1, so Alt-A beeps and a full field never overflows).
    std::function<int()> field_section = [] { return -1; };
    // First line holding the section's own text, -1 when it has none
    // (default: -1).
    std::function<int(int section)> first_text_line = [](int) { return -1; };
    // Opens the addendum editor on the section from the field; the editor
    // sets the field up again (SCREEN_CONVERT, INIT_TEXT) before it returns
    // (default: nothing).
    std::function<void(int section)> open_addendum = [](int) {};
    // The document protocol: offered F6, Shift-F6 and Alt-F6, and every key
    // while documents_busy() (default: beep, key ignored).
    std::function<doc_answer(int key)> document_key;
    std::function<bool()> documents_busy = [] { return false; };
    // Alt-H: topic 2 inside the market grid, else the current screen's
    // topic (defaults: not in the grid, topic 0).
    std::function<bool()> in_market_grid = [] { return false; };
    std::function<int()> screen_help_topic = [] { return 0; };
};
edit_hooks& text_hooks();

// The addendum editor edits its current line in this mode.
struct addendum_line_mode {
    bool active = false;
    bool ruler = false;      // the line holds tab stops: only L, D, R are typed
    bool line_full = false;  // set when edit_text returned at the maximum length
};
addendum_line_mode& addendum_mode();

constexpr char ruler_filler = static_cast<char>(0xF9);

// Insert or overtype: the shell block's byte, so it holds across fields
// and runs; without a shell block a byte of this program, starting in
// insert mode.
bool insert_mode();
void set_insert_mode(bool on);

// Edits the text buffer over the current line table from the start index
// (or the end of the text when that comes first) until an exit key, which
// is pushed back for the caller; returns the text buffer. no_documents
// switches off the document keys, Alt-A, the overflow into the addendum and
// Alt-H. In addendum mode a text that reaches the maximum length returns
// at once with line_full set and no key pushed.
std::string_view edit_text(int start_index, bool no_documents);

}  // namespace addendum
