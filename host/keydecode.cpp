// Decoding of terminal key sequences: xterm modifier forms, SS3 and linux console keys, Alt by Esc, the Ctrl-] prefix.
#include "host/keydecode.h"

#include <string>

#include "host/cp437.h"
#include "host/keycodes.h"
#include "host/keys.h"

namespace host {
namespace {

// Maps the bytes of one key press to a BIOS key code, choosing a decoder by the first byte or two.
// The functions keep no state: a reader passes the whole sequence again after each new byte and
// stops when more is false. If more is true but nothing follows in time, the code returned so far
// is the answer, which is how a lone Esc is told from the start of a sequence. Escape sequences
// are first reduced to a key_id and modifier bits, and with_modifiers then picks the code.
constexpr char esc_byte = 0x1B;
constexpr char prefix_byte = 0x1D;  // Ctrl-]: no program of the system uses it

enum class base_key { none, up, down, left, right, home, end, ins, del, pgup, pgdn, fkey };

struct key_id {
    base_key base = base_key::none;
    int fn = 0;  // 1..12 for base_key::fkey
};

constexpr int mod_shift = 1, mod_alt = 2, mod_ctrl = 4;

std::uint16_t plain_code(key_id k) {
    switch (k.base) {
        case base_key::up: return key::up;
        case base_key::down: return key::down;
        case base_key::left: return key::left;
        case base_key::right: return key::right;
        case base_key::home: return key::home;
        case base_key::end: return key::end;
        case base_key::ins: return key::ins;
        case base_key::del: return key::del;
        case base_key::pgup: return key::pgup;
        case base_key::pgdn: return key::pgdn;
        default: return 0;
    }
}

// Just one modifier at a time has a code; Ctrl with Shift, for example, gives 0.
std::uint16_t function_code(int fn, int mods) {
    if (fn >= 1 && fn <= 10) {
        switch (mods) {
            case 0: return key::f(fn);
            case mod_shift: return key::shift_f(fn);
            case mod_ctrl: return key::ctrl_f(fn);
            case mod_alt: return key::alt_f(fn);
            default: return 0;
        }
    }
    if (fn == 11 || fn == 12) {
        const int i = fn - 11;
        switch (mods) {
            case 0: return i ? key::f12 : key::f11;
            case mod_shift: return i ? key::shift_f12 : key::shift_f11;
            case mod_ctrl: return i ? key::ctrl_f12 : key::ctrl_f11;
            case mod_alt: return i ? key::alt_f12 : key::alt_f11;
            default: return 0;
        }
    }
    return 0;
}

// mods: the xterm modifier parameter minus one (Shift 1, Alt 2, Ctrl 4);
// combinations the PC keyboard gave no code of their own are dropped.
std::uint16_t with_modifiers(key_id k, int mods) {
    // Drops higher bits, such as the 8 xterm uses for Meta, so that they do not spoil the
    // comparisons below.
    mods &= mod_shift | mod_alt | mod_ctrl;
    if (k.base == base_key::fkey) return function_code(k.fn, mods);
    // Shift makes no difference to the cursor and editing keys; an unknown key gives 0 through
    // plain_code.
    if (mods == 0 || mods == mod_shift) return plain_code(k);
    if (mods != mod_ctrl) return 0;
    switch (k.base) {
        case base_key::left: return key::ctrl_left;
        case base_key::right: return key::ctrl_right;
        case base_key::home: return key::ctrl_home;
        case base_key::end: return key::ctrl_end;
        case base_key::pgup: return key::ctrl_pgup;
        case base_key::pgdn: return key::ctrl_pgdn;
        default: return 0;
    }
}

// Serves both the CSI and the SS3 forms, which share these final letters.
key_id key_of_letter(char c) {
    switch (c) {
        case 'A': return {base_key::up};
        case 'B': return {base_key::down};
        case 'C': return {base_key::right};
        case 'D': return {base_key::left};
        case 'H': return {base_key::home};
        case 'F': return {base_key::end};
        case 'P': return {base_key::fkey, 1};
        case 'Q': return {base_key::fkey, 2};
        case 'R': return {base_key::fkey, 3};
        case 'S': return {base_key::fkey, 4};
        default: return {};
    }
}

// CSI n ~ as xterm, rxvt and the linux console number their keys.
key_id key_of_tilde(int n, bool& shifted) {
    shifted = false;
    switch (n) {
        case 1: case 7: return {base_key::home};
        case 2: return {base_key::ins};
        case 3: return {base_key::del};
        case 4: case 8: return {base_key::end};
        case 5: return {base_key::pgup};
        case 6: return {base_key::pgdn};
        case 11: case 12: case 13: case 14: case 15: return {base_key::fkey, n - 10};
        // The numbering skips 16 and 22, so each run has its own offset: 15 is F5, 17 is F6, 21 is
        // F10 and 23 is F11.
        case 17: case 18: case 19: case 20: case 21: return {base_key::fkey, n - 11};
        case 23: case 24: return {base_key::fkey, n - 12};
        default: break;
    }
    // The linux console sends Shift-F3..Shift-F10 as its F13..F20.
    static constexpr int shifted_f[] = {25, 26, 28, 29, 31, 32, 33, 34};
    // The position in the table gives the key: 25 is Shift-F3, 28 at index 2 is Shift-F5, and 34
    // at index 7 is Shift-F10.
    for (int i = 0; i < 8; ++i)
        if (shifted_f[i] == n) {
            shifted = true;
            return {base_key::fkey, i + 3};
        }
    return {};
}

decoded_key decode_csi(std::string_view s) {  // s: what follows "ESC ["
    if (s.empty()) return {0, true};
    if (s[0] == '[') {  // linux console F1..F5
        if (s.size() == 1) return {0, true};
        if (s.size() == 2 && s[1] >= 'A' && s[1] <= 'E') return {key::f(s[1] - 'A' + 1), false};
        return {0, false};
    }
    // -1 marks a parameter that was not sent. For "1;5C" the two become 1 and 5, the modifier is 5
    // - 1 = 4 for Ctrl, and C makes it Ctrl-Right.
    int params[2] = {-1, -1};
    int count = 0;
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            if (count == 0) count = 1;
            if (count > 2) return {0, false};
            int& p = params[count - 1];
            p = (p < 0 ? 0 : p) * 10 + (c - '0');
            // Stops the number long before it could overflow an int.
            if (p > 999) return {0, false};
        } else if (c == ';') {
            if (count == 0) count = 1;
            ++count;
            if (count > 2) return {0, false};
        } else {
            break;
        }
    }
    // No final byte yet. The length limit is needed because leading zeros keep a number small and
    // could go on without end.
    if (i == s.size()) return {0, s.size() < 12};
    // Bytes after the final one mean that this is not a single key.
    if (i + 1 != s.size()) return {0, false};
    const char final_byte = s[i];
    const int mods = params[1] > 0 ? params[1] - 1 : 0;
    if (final_byte == '~') {
        bool shifted = false;
        key_id k = key_of_tilde(params[0], shifted);
        // The number already stands for Shift, so a further modifier would be a combination
        // without a code.
        if (shifted) return {mods == 0 ? function_code(k.fn, mod_shift) : std::uint16_t{0}, false};
        return {with_modifiers(k, mods), false};
    }
    if (final_byte == 'Z' && count == 0) return {key::shift_tab, false};
    return {with_modifiers(key_of_letter(final_byte), mods), false};
}

decoded_key decode_ss3(std::string_view s) {  // s: what follows "ESC O"
    if (s.empty()) return {key::alt('O'), true};  // Alt-Shift-O, unless more follows
    if (s.size() != 1) return {0, false};
    return {with_modifiers(key_of_letter(s[0]), 0), false};
}

decoded_key decode_alt(char c) {
    if (c >= 'a' && c <= 'z') return {key::alt(c), false};
    if (c >= 'A' && c <= 'Z') return {key::alt(c), false};
    if (c >= '0' && c <= '9') return {key::alt_digit(c - '0'), false};
    if (c == '=') return {key::alt_equals, false};
    if (c == '-') return {key::alt_minus, false};
    return {0, false};
}

decoded_key decode_prefix(std::string_view s) {  // s: what follows Ctrl-]
    if (s.empty()) return {0, true};
    auto digit_fn = [](char c) { return c == '0' ? 10 : c - '0'; };
    // Setting bit 0x20 folds S, C and A to lower case. The digit test uses the raw byte, since the
    // same bit would turn control bytes 0x10 to 0x19 into digits.
    const char first = static_cast<char>(s[0] | 0x20);
    if (s[0] >= '0' && s[0] <= '9') return {s.size() == 1 ? key::f(digit_fn(s[0])) : std::uint16_t{0}, false};
    if (first != 's' && first != 'c' && first != 'a') return {0, false};
    if (s.size() == 1) return {0, true};
    if (s.size() != 2 || s[1] < '0' || s[1] > '9') return {0, false};
    // 0 stands for F10, so the prefix followed by s and 0 gives Shift-F10.
    const int fn = digit_fn(s[1]);
    return {first == 's' ? key::shift_f(fn) : first == 'c' ? key::ctrl_f(fn) : key::alt_f(fn), false};
}

// Needs at least one byte, which decode_key_bytes has checked. ASCII characters are their own
// codes, except that DEL becomes Backspace.
decoded_key decode_character(std::string_view s) {
    const auto lead = static_cast<unsigned char>(s[0]);
    if (lead < 0x80) {
        if (s.size() != 1) return {0, false};
        return {lead == 0x7F ? key::backspace : std::uint16_t{lead}, false};
    }
    // The lead byte tells the length: 0xC3 announces two bytes, so one alone asks for more. A
    // continuation byte in first place gives 0 and is rejected.
    const std::size_t need = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (need == 0 || s.size() > need) return {0, false};
    if (s.size() < need) return {0, true};
    std::string byte;
    if (!utf8_to_cp437(s, byte)) return {0, false};
    // Without the unsigned cast, a character from 0x80 up could be sign-extended into a wrong
    // 16-bit code.
    return {static_cast<unsigned char>(byte[0]), false};
}

}  // namespace

decoded_key decode_key_bytes(std::string_view s) {
    if (s.empty()) return {0, true};
    if (s[0] == prefix_byte) return decode_prefix(s.substr(1));
    if (s[0] != esc_byte) return decode_character(s);
    // Esc is already a valid answer here, while more lets the reader wait briefly for the rest of
    // a sequence.
    if (s.size() == 1) return {key::esc, true};
    if (s[1] == '[') return decode_csi(s.substr(2));
    if (s[1] == 'O') return decode_ss3(s.substr(2));
    if (s.size() != 2) return {0, false};
    return decode_alt(s[1]);
}

std::uint16_t decode_key_sequence(std::string_view bytes) { return decode_key_bytes(bytes).code; }

}  // namespace host
