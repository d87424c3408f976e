// host/display: the curses side of the terminal: painting changed cells and reading raw input.
#pragma once

#include <cstdio>

namespace host::display {

// Starts curses on the streams (the real terminal: stdout, stdin and the
// TERM of the environment). False when the terminal cannot be used.
bool open(std::FILE* out, std::FILE* in, const char* term_name);
bool is_open();
// Restores the terminal and forgets the screen (a later open starts afresh).
void close();
// Leaves curses mode around a child; resume repaints every cell.
void suspend();
void resume();

// Sends the cells that differ from what the terminal shows, then the cursor.
void paint();
// Paints everything at the next paint (after a resize or a child).
void invalidate();
void bell();

// True while the terminal is smaller than 80x25 and shows the request to
// enlarge it instead of the screen.
bool too_small();

// One unit of input within timeout_ms (-1: wait). Returns 0 on timeout
// (and after a resize, which repaints), 1 with a character in value, 2
// with a curses key code in value.
int read_input(int timeout_ms, int& value);
// Puts one unit back so the next read_input returns it.
void unread_input(int kind, int value);

// The BIOS code of a curses key code (function and cursor keys, the
// extended names the terminfo entry defines), 0 when it has none.
unsigned bios_code_of_curses_key(int key_code);

}  // namespace host::display
