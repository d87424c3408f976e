// host/terminal: the 25x80 cell buffer that stands for text-mode video memory, shown on a terminal or kept headless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;
constexpr std::size_t screen_bytes = screen_rows * screen_cols * 2;

// Video memory: character byte then attribute byte for each cell, row by
// row, exactly as the adapter held it. console/ writes here directly.
std::uint8_t* video();
inline std::uint8_t* cell(int row, int col) { return video() + (row * screen_cols + col) * 2; }

enum class cursor_kind { hidden, line, block };

// The hardware cursor: position and scan lines (top > bottom or top >= 0x20 hides it).
void set_hw_cursor(int row, int col);
void get_hw_cursor(int& row, int& col);
void set_hw_cursor_shape(int top, int bottom);
cursor_kind hw_cursor_kind();
void set_border(int colour);

// Starts the display: headless when ERC_KEYS is set (or no terminal is
// there), else ncursesw. Registers its own restore with host::at_exit.
void terminal_start();
bool headless();
// Shows the changed cells; the key wait calls it before blocking.
void refresh_screen();
// Leaves curses mode around a child program and repaints afterwards.
void suspend_terminal();
void resume_terminal();

// DOS-style teletype output into the cell buffer at the hardware cursor
// (CR, LF, BS, TAB, BEL, scrolling). What the system writes to standard
// output goes here while the screen is active.
void tty_write(const char* text, std::size_t n);
inline void tty_write(const std::string& s) { tty_write(s.data(), s.size()); }
void tty_bell();
// Sends what the program writes to file descriptor 1 (printf, std::cout)
// into tty_write while the screen is active: the descriptor is pointed at
// an in-memory file that every refresh (and every snap) drains. Around a
// child and at exit the real standard output is back; what was still
// pending at exit goes there.
void capture_stdout();
void drain_captured_output();
unsigned beep_count();  // bells since the start (headless snaps report them)

// CP437 byte to the Unicode character a terminal shows for it.
char32_t cp437_to_unicode(std::uint8_t byte);

}  // namespace host
