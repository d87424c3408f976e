// tests/form/ui_fixture: key scripts with snaps for the page drawing, menu and question tests, and cell checks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/colours.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "form/entry_services.h"
#include "form/nav_state.h"
#include "host/keyscript.h"
#include "host/terminal.h"
#include "report_fixture.h"

namespace ui_test {

// One snapattr block: rows as CP437-free text (non-ASCII shown as '?'),
// attributes, cursor.
struct snap {
    // Rows and attributes share the same row and column numbers from 0. The cursor stays at -1
    // when the block has no cursor line.
    std::vector<std::string> rows;
    std::vector<std::vector<std::uint8_t>> attrs;
    int cursor_row = -1, cursor_col = -1;
    std::string cursor_shape;

    // The row is not checked, and substr throws when the column lies past the end of the line.
    std::string text(int row, int col, std::size_t n) const { return rows[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col), n); }
    std::uint8_t attr(int row, int col) const { return attrs[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
};

// Each character becomes exactly one byte, so a position in the result is a screen column. The
// lead byte gives the length to skip: a box-drawing character starting with 0xE2 takes three bytes
// and leaves one '?'.
inline std::string ascii_of_utf8(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        out.push_back(b < 0x80 ? static_cast<char>(b) : '?');
        i += len;
    }
    return out;
}

class ui_files : public report_test::report_files {
protected:
    std::filesystem::path script_path, snap_path;

    void SetUp() override {
        // The base class goes first because the paths below are built from its root. The rest
        // resets state that is global to the process and would otherwise carry over from the test
        // before.
        report_files::SetUp();
        script_path = root / "ui_keys";
        snap_path = root / "ui_snaps";
        console::clear_pushed_keys();
        form::services() = form::entry_services{};
        form::nav() = form::nav_state{};
        form::select_section(0);
        console::clear_screen(11);
    }

    void TearDown() override {
        form::services() = form::entry_services{};
        form::select_section(0);
        report_files::TearDown();
    }

    // The keys the next calls read; "snapattr" items record the screen.
    // Every test gives enough keys: a used-up script ends the program.
    void keys(const std::vector<std::string>& lines) {
        std::ofstream out(script_path, std::ios::trunc);
        for (const auto& l : lines) out << l << "\n";
        // The file must be closed before it is loaded, or lines still in the buffer would be
        // missing from the script.
        out.close();
        // Old snaps are removed so that snaps() returns only what this script records.
        std::filesystem::remove(snap_path);
        setenv("ERC_SCREEN", snap_path.c_str(), 1);
        host::keyscript::load(script_path.string());
    }

    // Reads blocks made of one text line per screen row, then attribute lines and a cursor line in
    // whatever order, up to a line starting with "--". A missing file gives an empty list.
    std::vector<snap> snaps() const {
        std::vector<snap> out;
        std::ifstream in(snap_path);
        std::string line;
        while (std::getline(in, line)) {
            snap s;
            s.rows.push_back(ascii_of_utf8(line));
            for (int r = 1; r < host::screen_rows && std::getline(in, line); ++r) s.rows.push_back(ascii_of_utf8(line));
            while (std::getline(in, line) && line.rfind("--", 0) != 0) {
                if (line.rfind("cursor ", 0) == 0) {
                    char shape[16] = {};
                    // The width of 15 leaves room for the NUL in the 16-byte buffer.
                    std::sscanf(line.c_str(), "cursor %d %d %15s", &s.cursor_row, &s.cursor_col, shape);
                    s.cursor_shape = shape;
                    continue;
                }
                std::vector<std::uint8_t> a;
                // Two hex digits make one attribute, so "1F07" gives 0x1F and 0x07; a single digit
                // left at the end is ignored.
                for (std::size_t i = 0; i + 1 < line.size(); i += 2)
                    a.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
                s.attrs.push_back(a);
            }
            out.push_back(s);
        }
        return out;
    }

    // These helpers read the screen as it is now, while a snap keeps it as it was when the script
    // recorded it. A cell holds the character first and its attribute second.
    static char ch(int row, int col) { return static_cast<char>(host::cell(row, col)[0]); }
    static std::uint8_t attr(int row, int col) { return host::cell(row, col)[1]; }
    static std::uint8_t colour(int n) { return console::colour_attr(n); }
    static std::string text(int row, int col, std::size_t n) { return report_test::row_text(row).substr(static_cast<std::size_t>(col), n); }
};

}  // namespace ui_test
