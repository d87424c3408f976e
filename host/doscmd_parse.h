// host/doscmd_parse: one command line of the built-in interpreter taken apart: %NAME% expansion, redirections, command word and words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// A command line after %NAME% expansion. Characters that came out of a
// value are marked literal: they still separate words at blanks, as on DOS,
// but a quote, '>', '<' or '|' in a value is never syntax, so a value can
// never redirect or regroup the command it lands in.
struct dos_text {
  std::string chars;
  std::vector<bool> literal;

  std::size_t size() const { return chars.size(); }
  bool syntax(std::size_t i, char c) const { return chars[i] == c && !literal[i]; }
  void append(std::string_view s, bool from_value);
  dos_text substr(std::size_t pos, std::size_t n = std::string::npos) const;
};

// "%NAME%" from the DOS environment (unset is empty), "%%" is "%", a '%'
// without its closing '%' stays as typed.
dos_text expand_dos_vars(std::string_view line);
// The same expansion for a host shell: every value single-quoted for it.
std::string expand_for_host_shell(std::string_view line);
std::string quote_for_host_shell(std::string_view value);

// Words as the interpreter splits them: blanks separate, double quotes
// group (and are dropped), a backslash is an ordinary character. `pos`
// moves past the word; false when only blanks are left.
bool next_dos_word(const dos_text& text, std::size_t& pos, std::string& word);
std::vector<std::string> dos_words(const dos_text& text);

struct dos_redirection {
  std::string input;   // "< file"
  std::string output;  // "> file" or ">> file"
  bool append = false;
};

struct dos_command {
  enum class kind { empty, drive, builtin, program, syntax_error };
  kind what = kind::empty;
  std::string name;  // built-in: its upper-case name; drive: "X:"; program: the program word
  dos_text tail;     // built-in: the text after its name
  std::vector<std::string> words;  // program: the arguments after its name
  dos_redirection redirect;
};

// Expands, takes the redirections out ('|' is refused: there are no pipes)
// and splits what is left into the command and its tail or words.
dos_command parse_dos_command(std::string_view line);
// A command whose redirections were already taken out (what follows IF EXIST).
dos_command parse_dos_words(const dos_text& text);

}  // namespace host
