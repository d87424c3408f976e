/*
 * Ties the key names of two ini sections to shell block offsets and defaults, in constant tables
 * handed out as spans. The lookups search the same tables, so an index they return fits both the
 * span and the config vectors kept in table order.
 */
#include "tshell/config_tables.h"

#include <array>

#include "shell/block.h"

namespace tshell {

namespace {

namespace off = shell::off;

// Rows can't be reordered freely: config holds its directories by position in this table. The
// array size goes with the rows, since one row too many fails to compile while one too few leaves
// an entry with an empty name.
constexpr std::array<directory_key, 14> directories{{
    {"home", off::home_drive, "C:\\"},
    {"data", off::data_drive, "0:"},
    {"defaults", off::defaults_drive, "0:"},
    {"docs", off::docs_drive, "0:"},
    {"sketch", off::sketch_drive, "0:"},
    {"addenda", off::addenda_drive, "0:"},
    {"text", off::text_drive, "0:"},
    {"pak", off::pak_drive, "0:"},
    {"comp", off::comp_drive, "0:"},
    {"copy", off::copy_drive, "0:"},
    {"arc", off::arc_drive, "0:"},
    {"draw", off::draw_drive, "0:"},
    {"prog", off::prog_drive, "0:"},
    {"print", off::print_drive, "0:"},
}};

// Limits are per cent; 15/25/10 are the usual net/gross/line guidelines.
constexpr std::array<option_key, 15> options{{
    {"keep_backup", off::keep_backup, 1, true},
    {"gross_limit", off::gross_limit, 25, false},
    {"net_limit", off::net_limit, 15, false},
    {"line_limit", off::line_limit, 10, false},
    {"carry_mode", off::carry_mode, 0, false},
    {"print_offset", off::print_offset, 0, false},
    {"insert_mode", off::insert_mode, 0, true},
    {"autosave_pages", off::autosave_pages, 10, false},
    {"cursor_top", off::cursor_top, 6, false},
    {"cursor_bottom", off::cursor_bottom, 7, false},
    {"upper_case", off::upper_case, 0, true},
    {"plus_sign", off::plus_sign, 0, true},
    {"overflow_addendum", off::overflow_addendum, 0, true},
    {"skip_import_question", off::skip_import_question, 0, true},
    {"comps_as_child", off::comps_as_child, 0, true},
}};

}  // namespace

// Both spans view static arrays, so they stay valid for the whole run.
std::span<const directory_key> directory_keys() { return directories; }
std::span<const option_key> option_keys() { return options; }

// The match is exact and case-sensitive: "data" gives 1, "Data" gives -1.
int directory_index(std::string_view name) {
    for (std::size_t i = 0; i < directories.size(); ++i)
        if (directories[i].name == name) return static_cast<int>(i);
    return -1;
}

int option_index(std::string_view name) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tshell
