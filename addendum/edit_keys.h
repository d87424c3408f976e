// addendum/edit_keys: what each key does in edit_text, in a form text field and in addendum mode.
#pragma once

#include <cstdint>

namespace addendum {

enum class key_action : std::uint8_t {
    beep,
    beep_twice,
    ignore,
    exit,
    exit_unless_ruler,         // beeps on a ruler line
    exit_unless_no_documents,  // beeps with the no-documents flag
    enter,                     // exit; a lone space before the cursor empties the field
    back,                      // exit at index 0
    forward,                   // exit at the end of the text or beyond index 997
    up,                        // exit at index 0
    down,                      // exit on the last character, at the end, beyond 997
    word_left,
    word_right,
    word_left_or_exit,   // exit at index 0
    word_right_or_exit,  // exit at the end of the text
    home,
    end,
    del,
    del_then_exit,
    backspace,
    delete_word,
    delete_word_then_exit,
    toggle_mode,
    empty,
    date,
    open_addendum,
    help,
    documents,
};

struct key_entry {
    std::uint16_t key;
    key_action field;     // in a form text field (and a prompt)
    key_action addendum;  // on the addendum editor's line
};

// The action for a key that is not printable; unknown keys beep.
const key_entry& key_entry_of(int key);

}  // namespace addendum
