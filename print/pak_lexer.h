// print/pak_lexer: the line syntax PAK files and the printer description share: typed lines, modifiers, tokens, the version line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "print/pak_errors.h"

namespace print {

// The release the readers were written for, and the longest line they take
// (line end included, counted as one character as DOS text mode gave it).
constexpr std::string_view pak_program_version = "120188";
constexpr std::size_t pak_max_line = 120;

// How many output-type and feed names the printer description has; a
// modifier digit must stay below them.
struct modifier_limits {
  int output_types = 0;
  int feeds = 0;
};

// One typed line: its type letter, the data after the modifiers and the
// leading blanks, and the two modifier bit sets (0 when none were given).
struct pak_line {
  char type = 0;
  std::string data;
  std::uint8_t output_types = 0;
  std::uint8_t feeds = 0;
};

bool is_line_type(char c);
bool takes_modifiers(char type);

// Reads typed lines out of a whole text (CR LF or LF; Ctrl-Z ends the
// text), skipping comment lines and counting every line for the messages.
// The text must outlive the reader.
class pak_reader {
 public:
  pak_reader(std::string_view text, std::string_view file, modifier_limits limits);

  // 0 with the next typed line; -1 at the end of the text; else the errmsg
  // code of a bad line (too long, a misplaced or out-of-range modifier).
  int next(pak_line& line);
  int line_number() const { return line_number_; }
  const std::string& file() const { return file_; }
  // The error with the current line number and the file name.
  pak_error error(int code) const { return make_errmsg(code, line_number_, file_); }

 private:
  std::string_view rest_;
  std::string file_;
  modifier_limits limits_;
  int line_number_ = 0;
};

// Reads the first typed line, which must be an accepted V line. Error 18
// for another line, 2 at the end of the text, 19 (with the list of accepted
// versions as the preface) for a version that is not accepted.
pak_error check_version(pak_reader& reader);

// The next line where the structure needs one: a bad line is its error,
// the end of the file is a premature end.
pak_error next_required(pak_reader& reader, pak_line& line);

enum class token_kind { number, character, string };
struct pak_token {
  token_kind kind = token_kind::number;
  std::uint16_t number = 0;  // number tokens
  std::string text;          // character and string tokens
};

// Each returns 0 or the errmsg code of the first bad token.
int read_tokens(std::string_view data, std::vector<pak_token>& tokens);
// A, C, P, X lines: each number gives its low byte, a character its code,
// a string its characters.
int read_bytes(std::string_view data, std::string& bytes);
// I, J lines: string tokens only, joined by DEL (127).
int read_strings(std::string_view data, std::string& joined);
// N lines: number tokens only, at most `max` of them.
int read_numbers(std::string_view data, std::size_t max, std::vector<std::int16_t>& numbers);

constexpr char pak_string_separator = 127;

}  // namespace print
