/*
 * Draws a centred one-line box, waits for a key or the timeout, then wipes the screen again for
 * whatever runs next.
 */
#include "tshell/notice.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/screen.h"
#include "host/terminal.h"
#include "tshell/session.h"

namespace tshell {

namespace {

constexpr double notice_seconds = 4;
constexpr int message_colour = 9;
constexpr int box_colour = 3;

// Stays true after the first notice, so later ones skip the terminal start and the handler setup.
bool terminal_up = false;

}  // namespace

void show_notice(const std::string& message) {
    if (!terminal_up) {
        host::terminal_start();
        // The terminal layer takes SIGTERM/SIGHUP for itself; tshell still
        // has its files to remove.
        install_signal_cleanup();
        terminal_up = true;
    }
    // Two columns each side make the widest box 74 + 4 = 78, which fits an 80-column screen.
    const std::string text = message.substr(0, 74);
    const int width = static_cast<int>(text.size()) + 4;
    const int left = (host::screen_cols - width) / 2;
    console::clear_screen(box_colour);
    console::draw_box(left, 10, left + width - 1, 14, "", box_colour);
    console::put_text(12, left + 2, text, message_colour);
    console::cursor_hide();
    host::refresh_screen();
    console::wait_key_timeout(notice_seconds);
    console::clear_screen(box_colour);
    host::refresh_screen();
}

}  // namespace tshell
