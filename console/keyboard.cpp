/*
 * Puts a last-in, first-out stack of key codes in front of the host keyboard. get_key takes from
 * the stack before it asks the host, so pushed keys can answer ask_key and end show_message_wait.
 * key_waiting and wait_key_timeout deal with the host alone and leave the stack as it is.
 */
#include "console/keyboard.h"

#include "console/screen.h"
#include "console/window.h"
#include "host/keys.h"
#include "host/terminal.h"

#include <array>
#include <string>

namespace console {
namespace {

std::array<int, push_stack_size> pushed{};
std::size_t pushed_count = 0;

}  // namespace

int get_key() {
    if (pushed_count > 0) return pushed[--pushed_count];
    // read_key shows the screen before it blocks and carries out a pending
    // print-screen request.
    return host::read_key();
}

bool push_key(int code) {
    if (pushed_count >= pushed.size()) return false;
    pushed[pushed_count++] = code;
    return true;
}

int peek_pushed_key() { return pushed_count > 0 ? pushed[pushed_count - 1] : 0; }

void clear_pushed_keys() { pushed_count = 0; }

// Goes backwards so that the first code ends on top: {esc, f1} pushes f1, then esc. With too
// little room it is the leading codes that are left out.
void push_keys(std::span<const int> codes) {
    std::size_t n = 0;
    while (n < codes.size() && codes[n] != 0) ++n;
    while (n > 0 && push_key(codes[n - 1])) --n;
}

void push_keys(std::initializer_list<int> codes) { push_keys(std::span<const int>(codes.begin(), codes.size())); }

void push_text(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[n] != '\0') ++n;
    while (n > 0 && push_key(static_cast<unsigned char>(text[n - 1]))) --n;
}

bool key_waiting() { return host::key_available(); }

void beep() { host::tty_bell(); }

int ask_key(std::string_view allowed, bool upper) {
    for (;;) {
        int k = get_key();
        if (k != 0) {
            if (upper && k >= 'a' && k <= 'z') k -= 'a' - 'A';
            // F1, 0x3B00, becomes 0x3B | 0x80 = 0xBB.
            if (k > 128) k = ((k >> 8) & 0xFF) | 0x80;
            for (const char c : allowed)
                if (static_cast<unsigned char>(c) == k) return k;
        }
        beep();
    }
}

void wait_key_timeout(double seconds) {
    host::wait_seconds_or_key(seconds);
    // The key that ended the wait must not answer the next prompt.
    host::flush_keys();
}

void show_message_wait(std::string_view text) {
    scoped_window w(24, 0, 24, 79);
    put_text(24, 0, std::string(76, ' '), 9);
    put_text(24, 0, text, 9);
    get_key();
}

}  // namespace console
