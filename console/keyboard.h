// console/keyboard: the one key wait of the programs, the key push-back stack, the beep and one-key prompts.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace console {

// Key codes: the ASCII code when there is one, else the scan code in the
// high byte.
namespace key {
constexpr int enter = 13, esc = 27, tab = 9, backspace = 8;
constexpr int f1 = 0x3B00, f2 = 0x3C00, f3 = 0x3D00, f4 = 0x3E00, f5 = 0x3F00;
constexpr int f6 = 0x4000, f7 = 0x4100, f8 = 0x4200, f9 = 0x4300, f10 = 0x4400;
constexpr int shift_f1 = 0x5400, shift_f10 = 0x5D00, shift_tab = 0x0F00;
constexpr int home = 0x4700, up = 0x4800, pgup = 0x4900, left = 0x4B00;
constexpr int right = 0x4D00, end = 0x4F00, down = 0x5000, pgdn = 0x5100;
constexpr int ins = 0x5200, del = 0x5300;
constexpr int alt_e = 0x1200, alt_r = 0x1300, alt_t = 0x1400, alt_p = 0x1900;
constexpr int alt_a = 0x1E00, alt_d = 0x2000, alt_h = 0x2300, alt_z = 0x2C00;
constexpr int alt_c = 0x2E00, alt_v = 0x2F00, alt_m = 0x3200;
constexpr int alt_1 = 0x7800;  // Alt-1 ... Alt-6 follow on
}  // namespace key

constexpr std::size_t push_stack_size = 51;

// Pops the push-back stack first; else refreshes the screen and waits for a
// key (the print-screen request is carried out inside the wait).
int get_key();
// False, and nothing pushed, when the stack already holds 51 codes.
bool push_key(int code);
int peek_pushed_key();  // 0 when empty
void clear_pushed_keys();
// Pushes the codes up to the first 0 (or the end) so that get_key returns
// them in list order; stops when the stack is full.
void push_keys(std::span<const int> codes);
void push_keys(std::initializer_list<int> codes);
void push_text(std::string_view text);

// True when the keyboard has a key waiting; pushed-back keys do not count.
bool key_waiting();
void beep();

// Waits for one of the allowed characters (compared as unsigned char) and
// returns it; a-z count as A-Z when upper is set, a scan-code key counts as
// (scan code | 0x80). Anything else beeps.
int ask_key(std::string_view allowed, bool upper);
// Waits the seconds or until a key is waiting, then drops waiting keys.
void wait_key_timeout(double seconds);
// The text on row 24 in colour 9 until any key.
void show_message_wait(std::string_view text);

}  // namespace console
