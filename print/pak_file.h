// print/pak_file: the PAK block table, `loadpak`, the header read the print menus use, and the page orders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/pak_errors.h"
#include "print/pak_lexer.h"

namespace print {

constexpr std::size_t max_pak_blocks = 105;
constexpr std::size_t max_block_commands = 34;

// One command of a block: the type letter followed by its data. The data of
// A, C, P and X lines are bytes (zero bytes kept, except that a zero on an X
// line is stored as 255); of I and J lines strings joined by DEL; of ":", G
// and L the label name; of every other type the line's text (a D line
// without its trailing ":").
struct pak_command {
  std::string text;
  std::uint8_t output_types = 0;  // first modifier group; 0 runs on every output type
  std::uint8_t feeds = 0;         // second modifier group; 0 runs on every feed

  char type() const { return text.empty() ? 0 : text[0]; }
  std::string_view data() const { return std::string_view(text).substr(text.empty() ? 0 : 1); }
  // The strings of an I or J command (none when the data is empty).
  std::vector<std::string_view> strings() const;
  // Byte i of the data, 0 beyond its end (P: page number, extra margin).
  int byte(std::size_t i) const;
  // X: the exit code (a stored 255 reads back as 0) and the message after it.
  int exit_code() const;
  std::string_view exit_message() const;
};

struct pak_block {
  std::string title;
  bool hidden = false;  // from an H line: printed, but not offered in the single page menus
  std::int16_t ord = 0, rep = 1, pagetype = 0, draft_ptype = 0, final_ptype = 0;
  std::vector<pak_command> commands;
};

struct pak_table {
  std::string file;   // as given to the loader, for the messages
  std::string title;  // the PAK title the main print menu shows
  std::vector<pak_block> blocks;
};

// What the print menu needs of a PAK without loading it: its title and the
// final page type of its first block (to find the printer for the item).
struct pak_header {
  std::string title;
  std::int16_t final_ptype = 0;
};

// Turns a typed line into the stored command (the printer strings of the
// printer description are stored the same way). 0, or the errmsg code of a
// bad token or a short A line.
int make_command(const pak_line& line, pak_command& cmd);

// Parses a whole PAK text into `table` (emptied first; left empty on error).
pak_error parse_pak(std::string_view text, std::string_view file, const modifier_limits& limits,
                    pak_table& table);
// Reads the PAK file through the DOS layer, parses it and applies the page
// order `order_f` ("N", "I" or "A", either case). A missing file is the
// fatal "loadpak() PAK file [%s] not found".
pak_error loadpak(std::string_view dos_path, const modifier_limits& limits, char order_f,
                  pak_table& table);
// Reorders the blocks: "N" file order, "I" reversed, "A" by `ord`, dropping
// the table from the first block whose `ord` is 0. Any other letter is the
// fatal "set_pakorder()".
pak_error set_pakorder(pak_table& table, char order_f);

pak_error parse_pak_header(std::string_view text, std::string_view file, const modifier_limits& limits,
                           pak_header& header);
// A missing file leaves `header` empty and is no error.
pak_error read_pak_header(std::string_view dos_path, const modifier_limits& limits,
                          std::optional<pak_header>& header);

}  // namespace print
