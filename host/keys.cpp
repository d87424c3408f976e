// The key wait: keys from the terminal or the key script, type-ahead, timed waits and the print-screen key.
#include "host/keys.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>

#include "host/clock.h"
#include "host/cp437.h"
#include "host/devices.h"
#include "host/display.h"
#include "host/keycodes.h"
#include "host/keydecode.h"
#include "host/keyscript.h"
#include "host/process.h"
#include "host/terminal.h"

namespace host {
namespace {

constexpr int poll_ms = 200;      // how often a blocked key wait looks at the hangup flag
constexpr int sequence_ms = 25;   // the rest of an escape sequence arrives within this

// Keys read from the terminal while only looking whether one is waiting.
std::deque<std::uint16_t> waiting;

int wait_input(int timeout_ms, int& value) {
    if (timeout_ms >= 0) return display::read_input(timeout_ms, value);
    for (;;) {
        check_hangup();
        if (int kind = display::read_input(poll_ms, value)) return kind;
    }
}

// One key press from the terminal within the timeout (-1: wait); 0 when
// none came or the input meant nothing.
std::uint16_t read_terminal_key(int timeout_ms) {
    int value = 0;
    int kind = display::read_input(timeout_ms, value);
    if (kind == 0) return 0;
    if (display::too_small()) return 0;  // keys wait until the screen can be seen
    if (kind == 2) return static_cast<std::uint16_t>(display::bios_code_of_curses_key(value));
    if (value >= 0x80) {
        const int byte = unicode_to_cp437(static_cast<char32_t>(value));
        return byte > 0 ? static_cast<std::uint16_t>(byte) : 0;
    }
    std::string seq(1, static_cast<char>(value));
    for (;;) {
        const decoded_key d = decode_key_bytes(seq);
        if (!d.more) return d.code;
        // After Esc the rest of a sequence follows at once; after the
        // Ctrl-] prefix a person types the next key, so wait for it.
        const int next_kind = wait_input(seq[0] == 0x1B ? sequence_ms : -1, value);
        if (next_kind == 0) return d.code;
        if (next_kind == 2 || (value == 0x1B && seq == "\x1b")) {
            display::unread_input(next_kind, value);
            return d.code;
        }
        if (value < 0x80) seq += static_cast<char>(value);
        else append_utf8(seq, static_cast<char32_t>(value));
    }
}

void print_screen() {
    std::string bytes;
    bytes.reserve(screen_rows * (screen_cols + 2));
    for (int r = 0; r < screen_rows; ++r) {
        for (int c = 0; c < screen_cols; ++c) {
            const std::uint8_t ch = cell(r, c)[0];
            bytes += static_cast<char>(ch == 0 ? ' ' : ch);
        }
        bytes += "\r\n";
    }
    write_to_device("PRN", bytes);
}

bool terminal_shown() { return !headless() && display::is_open(); }

}  // namespace

std::uint16_t read_key() {
    terminal_start();
    for (;;) {
        check_hangup();
        std::uint16_t code = 0;
        if (!waiting.empty()) {
            code = waiting.front();
            waiting.pop_front();
        } else if (terminal_shown()) {
            refresh_screen();
            code = read_terminal_key(poll_ms);
            if (code == 0) continue;
        } else {
            refresh_screen();
            if (!keyscript::next_key(code)) script_ended();
        }
        if (code == key::print_screen) {
            print_screen();
            continue;
        }
        return code;
    }
}

bool key_available() {
    terminal_start();
    check_hangup();
    if (!waiting.empty()) return true;
    if (!terminal_shown()) return keyscript::loaded() && keyscript::key_waiting();
    if (std::uint16_t code = read_terminal_key(0)) waiting.push_back(code);
    return !waiting.empty();
}

void flush_keys() {
    waiting.clear();
    if (terminal_shown()) {
        int value;
        while (display::read_input(0, value) != 0) {
        }
    } else if (keyscript::loaded()) {
        keyscript::drop_waiting();
    }
}

void wait_seconds_or_key(double seconds) {
    terminal_start();
    if (!terminal_shown() || time_is_fixed()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!key_available()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return;
        refresh_screen();
        if (std::uint16_t code = read_terminal_key(static_cast<int>(std::min<long long>(left.count(), poll_ms))))
            waiting.push_back(code);
    }
}

}  // namespace host
