// calc/calculator: the pop-up calculator of Alt-=, whose total can go into the text being edited.
#pragma once

namespace calc {

// Opens the calculator over the screen and the shared text buffer, which
// it gives back as they were. The user types an expression; Enter (and any
// other key that ends the line) shows its total, Esc closes, F3 closes and
// puts the total into the buffer's text: at `cursor` when that is not 0,
// else in place of the whole text. On F3 returns true with `cursor` just
// after the total; otherwise false, text and cursor untouched. The buffer's
// line table is the calculator's afterwards: the caller lays its field out
// again before it edits or draws it.
bool run_calculator(int& cursor);

}  // namespace calc
