// formfill/run_loop: the main loop: page navigation alternating with the section menu until a key ends the run.
#pragma once

namespace formfill {

// F3, Alt-C, Alt-E, Alt-M, Alt-R, Alt-P and Esc end the main loop.
bool is_exit_key(int key);

// Runs from the start key (a screen letter or Enter) and returns the key
// that ended the loop.
int main_loop(int start_key);

}  // namespace formfill
