// form/menus: the top menu and the section menus, from which the user picks a section and a screen.
#pragma once

namespace form {

// The menu loop entered with F1 or Shift-F1 (key): returns F3, F4, Alt-P,
// Alt-D, or a screen letter (upper case) of the current section.
int section_menu(int key);

// True when the last section menu left a section other than the one it was
// entered in, or was entered from the top (Shift-F1) or with Shift-F10.
bool menu_section_changed();

// Returns 0 after a section was chosen (it is then current), or F3, F4,
// Alt-P, Alt-D.
int top_menu();

// The menu screens themselves (clear, frames, texts, release version, cursor).
void draw_top_menu();
void draw_section_menu(int section);

}  // namespace form
