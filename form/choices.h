// form/choices: keys on check marks and choice groups: accelerators, "'" marks, shifted digits, clearing, type 3 comments.
#pragma once

#include <span>

#include "form/model.h"

namespace form {

// What the field entry loop does after a choice key.
enum class choice_move {
    stay,  // the cursor stays on the field
    next,  // the cursor moves on (past the group)
    key,   // a type 3 comment was edited: dispatch the key that ended it
};

struct choice_result {
    choice_move move = choice_move::stay;
    int key = 0;  // for choice_move::key
};

// Handles a key on a type 1 or 12 field or on the head of a group (types 2,
// 3, 8) at fields[field]. The key is none of the field loop's own keys.
choice_result choice_key(std::span<field_record> fields, int field, int key, bool grid_page);

// Number of choices of the group whose head is at fields[head]: the head
// and the option records that follow it.
int group_size(std::span<const field_record> fields, int head);

// Draws the group: marked choices in colour 7, the others as "_" in colour 6.
void draw_group(std::span<const field_record> fields, int head);

}  // namespace form
