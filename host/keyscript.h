// host/keyscript: the headless key script: items read from the file ERC_KEYS names, consumed as keys are taken.
#pragma once

#include <cstdint>
#include <string>

namespace host::keyscript {

// Reads the script (a missing file is an empty one) and makes it the key
// source; every later save rewrites that file.
void load(const std::string& path);
bool loaded();
// The next key; snap and snapattr items on the way are carried out and
// unknown items reported to the snap file. False when the script is used up.
bool next_key(std::uint16_t& code);
// True when the next item was written `ahead` (type-ahead).
bool key_waiting();
// Drops the type-ahead keys at the front.
void drop_waiting();
// Rewrites the file with only the items not yet consumed (temp + rename),
// so the next program continues the script; reload reads it back.
void save();
void reload();

}  // namespace host::keyscript
