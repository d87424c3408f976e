// print/pak_errors: the error texts of the PAK and printer-description readers, and the error value they return.
#pragma once

#include <string>
#include <string_view>

namespace print {

// Codes of `errmsg`, raised while reading a PAK or the printer description.
namespace pakerr {
constexpr int premature_eof = 1, wrong_line_type = 2, line_too_long = 3, syntax_bad = 4,
              token_conflict = 5, premature_eol = 6, replace_full = 7, replace_unknown = 8,
              expected_end_of_block = 9, copies_range = 10, too_many_blocks = 11,
              too_many_commands = 12, page_range = 13, a_line_args = 14, number_range = 15,
              too_many_numbers = 16, number_count = 17, need_version = 18, wrong_version = 19,
              no_pak_found = 20, too_many_printers = 21, modifier_type = 22, modifier_range = 23;
}

// Codes of `pak_errmsg`, raised while a PAK runs.
namespace pakrun {
constexpr int bad_i_line = 1, wrong_line_type = 2, label_missing = 3, bad_j_line = 4;
}

// The message of an `errmsg` code; empty for a code that has none.
std::string_view errmsg_message(int code);
// "<message>. {L<line> [<file>]}", or "errmsg()" for a code without a message.
std::string errmsg_text(int code, int line, std::string_view file);
// "<message>. {B<block> C<command> [<file>]}", or "pak_errmsg()".
std::string pak_errmsg_text(int code, int block, int command, std::string_view file);

// A fatal reader error handed back to the caller, whose error box shows it.
// `message` is finished text, never a format: file names may hold '%'.
struct pak_error {
  int code = 0;         // errmsg code; 0 for a fatal message of its own
  int line = 0;         // line counter when the error was found
  std::string file;
  std::string message;  // what the error box shows
  std::string preface;  // shown on a cleared screen before the box (the accepted versions)
  explicit operator bool() const { return !message.empty(); }
};

pak_error make_errmsg(int code, int line, std::string_view file);
pak_error make_fatal(std::string message, std::string_view file);

}  // namespace print
