// console/keyboard: the one key wait of the programs, the key push-back stack, the beep and one-key prompts.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "host/keycodes.h"

namespace console {

// Key codes: the ASCII code when there is one, else the scan code in the
// high byte. The codes themselves are the host layer's; these are the names
// the programs compare against, as plain ints.
namespace key {
namespace hk = host::key;
constexpr int enter = hk::enter, esc = hk::esc, tab = hk::tab, backspace = hk::backspace;
constexpr int f1 = hk::f(1), f2 = hk::f(2), f3 = hk::f(3), f4 = hk::f(4), f5 = hk::f(5);
constexpr int f6 = hk::f(6), f7 = hk::f(7), f8 = hk::f(8), f9 = hk::f(9), f10 = hk::f(10);
constexpr int shift_f1 = hk::shift_f(1), shift_f6 = hk::shift_f(6), shift_f10 = hk::shift_f(10);
constexpr int ctrl_f1 = hk::ctrl_f(1), ctrl_f6 = hk::ctrl_f(6), shift_tab = hk::shift_tab;
constexpr int home = hk::home, up = hk::up, pgup = hk::pgup, left = hk::left;
constexpr int right = hk::right, end = hk::end, down = hk::down, pgdn = hk::pgdn;
constexpr int ins = hk::ins, del = hk::del;
constexpr int ctrl_left = hk::ctrl_left, ctrl_right = hk::ctrl_right, ctrl_end = hk::ctrl_end;
constexpr int ctrl_pgdn = hk::ctrl_pgdn, ctrl_home = hk::ctrl_home, ctrl_pgup = hk::ctrl_pgup;
constexpr int alt_e = hk::alt('e'), alt_r = hk::alt('r'), alt_t = hk::alt('t'), alt_p = hk::alt('p');
constexpr int alt_a = hk::alt('a'), alt_d = hk::alt('d'), alt_h = hk::alt('h'), alt_z = hk::alt('z');
constexpr int alt_c = hk::alt('c'), alt_v = hk::alt('v'), alt_m = hk::alt('m');
constexpr int alt_i = hk::alt('i'), alt_o = hk::alt('o'), alt_x = hk::alt('x'), alt_equals = hk::alt_equals;
constexpr int alt_1 = hk::alt_digit(1), alt_6 = hk::alt_digit(6);  // Alt-1 ... Alt-6 follow on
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
