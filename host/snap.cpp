// Headless snaps: the screen (and its attributes and cursor) appended to the file ERC_SCREEN names.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/cp437.h"
#include "host/keys.h"
#include "host/terminal.h"

namespace host {
namespace {

// Bell total at the previous snap, so that each snap reports only the bells rung since: totals of
// 2 and then 5 print as 2 and 3.
unsigned beeps_at_last_snap = 0;

const char* shape_name(cursor_kind k) {
    switch (k) {
        case cursor_kind::hidden: return "hidden";
        case cursor_kind::line: return "line";
        case cursor_kind::block: return "block";
    }
    return "line";
}

}  // namespace

// Builds the whole text in memory first and appends it in one go, after whatever earlier snaps or
// bad-item lines the file holds. Without ERC_SCREEN nothing happens, and the bell baseline stays
// put.
void snap(bool with_attributes) {
    const char* path = std::getenv("ERC_SCREEN");
    if (!path || !*path) return;
    // Must come before any cell is read: draining pushes pending standard output through
    // tty_write, which can change cells, move the cursor and ring bells.
    drain_captured_output();
    std::string out;
    for (int r = 0; r < screen_rows; ++r) {
        for (int c = 0; c < screen_cols; ++c) append_utf8(out, cp437_to_unicode(cell(r, c)[0]));
        out += '\n';
    }
    if (with_attributes) {
        static constexpr char hex[] = "0123456789ABCDEF";
        for (int r = 0; r < screen_rows; ++r) {
            for (int c = 0; c < screen_cols; ++c) {
                const std::uint8_t a = cell(r, c)[1];
                // High nibble first, so attribute 0x1F is written as "1F" and a row takes 160
                // digits.
                out += hex[a >> 4];
                out += hex[a & 0x0F];
            }
            out += '\n';
        }
        int row, col;
        get_hw_cursor(row, col);
        out += "cursor " + std::to_string(row) + " " + std::to_string(col) + " " + shape_name(hw_cursor_kind()) + "\n";
    }
    out += "-- beeps " + std::to_string(beep_count() - beeps_at_last_snap) + "\n";
    beeps_at_last_snap = beep_count();
    if (std::FILE* f = std::fopen(path, "ab")) {
        std::fwrite(out.data(), 1, out.size(), f);
        std::fclose(f);
    }
}

}  // namespace host
