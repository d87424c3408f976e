/*
 * Shows pages of a help file full screen and lets the user leaf through them. show_help opens the
 * file through a guard object that closes it on every return, then loops: read one screen, copy it
 * to video memory, wait for a key. Nothing is cached, so each page turn goes back to the file. The
 * loop ends on a key that does not page or on a failed read, and both ways lead to the line that
 * brings the cursor back.
 */
#include "console/help.h"

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/window.h"
#include "host/dosfile.h"
#include "host/terminal.h"

#include <array>
#include <cstdint>

namespace console {
namespace {

class help_file {
public:
    explicit help_file(std::string_view name) {
        if (host::dos_open(name, host::open_mode::read, handle_) != host::doserr::ok) handle_ = -1;
    }
    ~help_file() {
        if (handle_ >= 0) host::dos_close(handle_);
    }
    // A copy would close the same handle a second time.
    help_file(const help_file&) = delete;
    help_file& operator=(const help_file&) = delete;

    bool is_open() const { return handle_ >= 0; }

    std::int64_t screen_count() {
        std::int64_t length = 0;
        if (host::dos_seek(handle_, 0, host::seek_from::end, length) != host::doserr::ok) return 0;
        // The division drops an incomplete last screen: 10000 bytes give 10000 / 4008 = 2 screens.
        return length / static_cast<std::int64_t>(help_screen_bytes);
    }

    // Reads the cells of a screen; false on a failed seek or a short read.
    bool read_screen(std::int64_t screen, std::array<std::uint8_t, host::screen_bytes>& cells) {
        std::int64_t pos = 0;
        // Screen 2 starts at 2 * 4008 = 8016, its cells 8 bytes later at 8024.
        if (host::dos_seek(handle_, screen * static_cast<std::int64_t>(help_screen_bytes) + help_screen_skip,
                           host::seek_from::start, pos) != host::doserr::ok)
            return false;
        std::size_t got = 0;
        if (host::dos_read(handle_, cells.data(), cells.size(), got) != host::doserr::ok) return false;
        return got == cells.size();
    }

private:
    int handle_ = -1;
};

void show_cells(const std::array<std::uint8_t, host::screen_bytes>& cells) {
    // The file stores colour numbers, so help screens follow the user's colours.
    std::uint8_t* video = host::video();
    for (std::size_t i = 0; i < cells.size(); i += 2) {
        video[i] = cells[i];
        video[i + 1] = colour_attr(cells[i + 1]);
    }
}

}  // namespace

void show_help(std::string_view dos_file_name, int screen) {
    scoped_window whole(0, 0, 24, 79);
    cursor_hide();
    help_file file(dos_file_name);
    if (!file.is_open()) {
        beep();
        cursor_from_shell();
        return;
    }
    const std::int64_t count = file.screen_count();
    // An empty file has count 0, so current becomes 0 and the first read fails with the beep.
    std::int64_t current = (screen < 0 || screen >= count) ? 0 : screen;
    std::array<std::uint8_t, host::screen_bytes> cells;
    for (;;) {
        if (!file.read_screen(current, cells)) {
            beep();
            break;
        }
        show_cells(cells);
        const int k = get_key();
        if (k == key::up || k == key::pgup) {
            if (current > 0) --current;
        } else if (k == key::down || k == key::pgdn) {
            if (current < count - 1) ++current;
        } else {
            break;
        }
    }
    // Also after a failure: the user must not be left without a cursor.
    cursor_from_shell();
}

}  // namespace console
