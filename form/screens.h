// form/screens: the screen records (one per distinct field list, the unit loaded and saved) and the comparable columns.
#pragma once

#include <cstdint>
#include <span>

#include "form/model.h"

namespace form {

// Screens are numbered from 0 here; lists of screens (needed lists, the
// argument of load_screens) hold screen number + 1, so that 0 can end them.
struct screen_record {
    std::span<field_record> fields;  // the key by which a page finds its screen
    bool loaded = false;
    std::uint32_t swap_position = 0;  // offset of the screen's slot in the screen swap file
    std::uint8_t ems_group = 1;
    int ems_handle = -1;              // -1: not in expanded memory
    std::uint16_t ems_address = 0;
    std::span<const int> needed = {};  // screens loaded together with this one (numbers + 1)
};

int screen_count();  // 59
screen_record& screen_at(int screen);
std::span<field_record> screen_fields(int screen);

// The custom page's screen, the last one.
constexpr int custom_screen = 58;

// Position of a field's value in the report body: its index when every
// screen's fields are walked in screen and field order.
int body_position(int screen, int field);
int body_field_count();  // 1,395

// Makes the value buffers of the screen exist. The screen store replaces this
// with the real cache (swap file, expanded memory, eviction).
void ensure_screen_loaded(int screen);
// Loads every screen whose number + 1 is in the list; a 0 ends the list early.
void load_screens(std::span<const int> list);

// Comparable column a screen letter sets on a grid page: section A L, M, O, P
// and T, U, V, W give 1-4; section B B, C, D and G, H, I give 2-4; else 0.
int comparable_column(char section_letter, char screen_letter);

}  // namespace form
