// host/keycodes: the BIOS key codes the programs compare against.
#pragma once

#include <array>
#include <cstdint>

namespace host::key {

constexpr std::uint16_t scan(int code) { return static_cast<std::uint16_t>(code << 8); }

constexpr std::uint16_t backspace = 8, tab = 9, enter = 13, esc = 27, space = 32;
constexpr std::uint16_t shift_tab = scan(0x0F);
constexpr std::uint16_t home = scan(0x47), up = scan(0x48), pgup = scan(0x49), left = scan(0x4B),
                        right = scan(0x4D), end = scan(0x4F), down = scan(0x50), pgdn = scan(0x51),
                        ins = scan(0x52), del = scan(0x53);
constexpr std::uint16_t ctrl_left = scan(0x73), ctrl_right = scan(0x74), ctrl_end = scan(0x75),
                        ctrl_pgdn = scan(0x76), ctrl_home = scan(0x77), ctrl_pgup = scan(0x84);
constexpr std::uint16_t alt_minus = scan(0x82), alt_equals = scan(0x83);

// Function keys n = 1..10; F11 and F12 have codes of their own on the
// enhanced keyboard, in the order plain, Shift, Ctrl, Alt.
constexpr std::uint16_t f(int n) { return scan(0x3A + n); }
constexpr std::uint16_t shift_f(int n) { return scan(0x53 + n); }
constexpr std::uint16_t ctrl_f(int n) { return scan(0x5D + n); }
constexpr std::uint16_t alt_f(int n) { return scan(0x67 + n); }
constexpr std::uint16_t f11 = scan(0x85), f12 = scan(0x86), shift_f11 = scan(0x87), shift_f12 = scan(0x88),
                        ctrl_f11 = scan(0x89), ctrl_f12 = scan(0x8A), alt_f11 = scan(0x8B), alt_f12 = scan(0x8C);

// The print-screen request: a key every terminal can send.
constexpr std::uint16_t print_screen = alt_f12;

constexpr std::uint16_t ctrl(char letter) { return static_cast<std::uint16_t>((letter | 0x20) - 'a' + 1); }

// Alt-letters carry the scan code of the letter's key, A to Z.
constexpr std::array<std::uint8_t, 26> letter_scan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};
constexpr std::uint16_t alt(char letter) { return scan(letter_scan[(letter | 0x20) - 'a']); }
// Alt-1 .. Alt-9, Alt-0 follow the top row of the keyboard.
constexpr std::uint16_t alt_digit(int d) { return scan(d == 0 ? 0x81 : 0x77 + d); }

}  // namespace host::key
