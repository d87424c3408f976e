// host/doscmd_parse: %NAME% expansion, redirections and the command word of an interpreter command line.
#include "host/doscmd_parse.h"

#include "host/doscmd_builtins.h"
#include "host/dospath.h"

namespace host {
namespace {

// Turns a typed command line into a dos_command in stages: variables are expanded, redirections
// are lifted out, and the rest becomes a drive change, a built-in with its raw tail, or a program
// with its words. Each character carries a flag saying whether it came from a variable's value,
// and the later stages consult it before treating a quote or redirection sign as syntax. The same
// expansion routine also serves the host shell, where values are quoted instead of flagged.
bool blank(char c) { return c == ' ' || c == '\t'; }

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// COMMAND.COM ends a built-in's name at these, so "ECHO.", "CD\" and "CD.." work.
bool name_end(char c) {
  // The ending character stays in the tail: "CD\TEMP" gives the name CD and the tail "\TEMP". A
  // colon is not in the set.
  return blank(c) || std::string_view("./\\;,=+\"<>|").find(c) != std::string_view::npos;
}

// Calls `put(text, from_value)` for each piece of the expanded line.
template <typename Put>
void expand(std::string_view line, Put put) {
  // One pass from left to right; a value goes straight to `put` and is not scanned again, so a '%'
  // inside it starts no further expansion.
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t pct = line.find('%', i);
    if (pct == std::string_view::npos) {
      put(line.substr(i), false);
      break;
    }
    put(line.substr(i, pct - i), false);
    // Tested before the search for a closing '%', or "%%" would be looked up as a variable with an
    // empty name.
    if (pct + 1 < line.size() && line[pct + 1] == '%') {
      put("%", false);
      i = pct + 2;
      continue;
    }
    std::size_t close = line.find('%', pct + 1);
    // In "100%" the text "100" has already been passed on, and the lone '%' follows here as typed.
    if (close == std::string_view::npos) {
      put(line.substr(pct), false);
      break;
    }
    std::string value;
    dos_getenv(line.substr(pct + 1, close - pct - 1), value);
    // The piece points into a string that dies with this round of the loop, so `put` must copy
    // what it wants to keep.
    put(value, true);
    i = close + 1;
  }
}

// Reads the target of a redirection from `pos`; false when there is none.
bool redirect_target(const dos_text& t, std::size_t& pos, std::string& target) {
  while (pos < t.size() && blank(t.chars[pos])) ++pos;
  target.clear();
  bool quoted = false;
  for (; pos < t.size(); ++pos) {
    char c = t.chars[pos];
    // A quote is dropped from the target, but blanks and signs inside the quotes belong to it; an
    // unclosed quote runs to the end of the line.
    if (t.syntax(pos, '"')) {
      quoted = !quoted;
      continue;
    }
    if (!quoted && (blank(c) || t.syntax(pos, '<') || t.syntax(pos, '>') || t.syntax(pos, '|'))) break;
    target += c;
  }
  return !target.empty();
}

}  // namespace

// Both members grow by the same length; syntax() indexes them with one position and relies on
// that.
void dos_text::append(std::string_view s, bool from_value) {
  chars.append(s);
  literal.insert(literal.end(), s.size(), from_value);
}

dos_text dos_text::substr(std::size_t pos, std::size_t n) const {
  dos_text out;
  if (pos >= chars.size()) return out;
  out.chars = chars.substr(pos, n);
  // Measured by the characters really copied, because `n` may be npos or reach past the end.
  out.literal.assign(literal.begin() + static_cast<std::ptrdiff_t>(pos),
                     literal.begin() + static_cast<std::ptrdiff_t>(pos + out.chars.size()));
  return out;
}

dos_text expand_dos_vars(std::string_view line) {
  dos_text out;
  expand(line, [&](std::string_view s, bool from_value) { out.append(s, from_value); });
  return out;
}

// Nothing is special between single quotes except the quote itself, so each one closes the string,
// adds an escaped quote and reopens it: it's becomes 'it'\''s'. An empty value becomes '', which
// still counts as a word.
std::string quote_for_host_shell(std::string_view value) {
  std::string out = "'";
  for (char c : value) {
    if (c == '\'')
      out += "'\\''";
    else
      out += c;
  }
  return out + "'";
}

std::string expand_for_host_shell(std::string_view line) {
  std::string out;
  expand(line, [&](std::string_view s, bool from_value) {
    if (from_value)
      out += quote_for_host_shell(s);
    else
      out.append(s);
  });
  return out;
}

bool next_dos_word(const dos_text& text, std::size_t& pos, std::string& word) {
  while (pos < text.size() && blank(text.chars[pos])) ++pos;
  if (pos >= text.size()) return false;
  word.clear();
  // Quotes may open and close in the middle of a word: a" b"c is the single word "a bc". A pair of
  // quotes with nothing between them yields an empty word and still returns true.
  bool quoted = false;
  for (; pos < text.size(); ++pos) {
    char c = text.chars[pos];
    if (text.syntax(pos, '"')) {
      quoted = !quoted;
    } else if (!quoted && blank(c)) {
      break;
    } else {
      word += c;
    }
  }
  return true;
}

std::vector<std::string> dos_words(const dos_text& text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  std::string w;
  while (next_dos_word(text, pos, w)) words.push_back(w);
  return words;
}

dos_command parse_dos_words(const dos_text& text) {
  dos_command cmd;
  std::size_t start = 0;
  while (start < text.size() && blank(text.chars[start])) ++start;
  if (start >= text.size()) return cmd;
  std::size_t end = text.size();
  while (end > start && blank(text.chars[end - 1])) --end;

  // From here the plain characters are compared without their flags, so a drive or built-in name
  // may also come from a variable's value.
  const std::string& s = text.chars;
  if (end - start == 2 && s[start + 1] == ':' && upper(s[start]) >= 'A' && upper(s[start]) <= 'Z') {
    cmd.what = dos_command::kind::drive;
    cmd.name = {upper(s[start]), ':'};
    return cmd;
  }

  std::size_t name_stop = start;
  while (name_stop < text.size() && !name_end(s[name_stop])) ++name_stop;
  std::string name;
  for (std::size_t i = start; i < name_stop; ++i) name += upper(s[i]);
  if (!name.empty() && is_dos_builtin(name)) {
    cmd.what = dos_command::kind::builtin;
    cmd.name = name;
    // The tail is left untrimmed, with the character that ended the name in front; dos_echo()
    // looks at that character to tell "ECHO." from "ECHO text".
    cmd.tail = text.substr(name_stop);
    return cmd;
  }

  // Split again from the whole text, since a program word may hold characters such as '\' or '.'
  // that ended the name above. The text is not blank here, so there is at least one word for
  // front().
  std::vector<std::string> words = dos_words(text);
  cmd.what = dos_command::kind::program;
  cmd.name = words.front();
  cmd.words.assign(words.begin() + 1, words.end());
  return cmd;
}

dos_command parse_dos_command(std::string_view line) {
  dos_text text = expand_dos_vars(line);
  dos_text rest;
  dos_redirection redirect;
  bool quoted = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // The quote is tracked here but also copied to `rest`, as the later word splitting needs it
    // for grouping.
    if (text.syntax(pos, '"')) quoted = !quoted;
    if (quoted || !(text.syntax(pos, '<') || text.syntax(pos, '>') || text.syntax(pos, '|'))) {
      // Copied one at a time with its flag, so that a quote from a value stays an ordinary
      // character in the second stage.
      rest.append(std::string_view(&text.chars[pos], 1), text.literal[pos]);
      ++pos;
      continue;
    }
    dos_command bad;
    bad.what = dos_command::kind::syntax_error;
    if (text.chars[pos] == '|') return bad;
    const bool input = text.chars[pos] == '<';
    bool append = false;
    ++pos;
    if (!input && pos < text.size() && text.syntax(pos, '>')) {
      append = true;
      ++pos;
    }
    std::string target;
    // A missing target is a syntax error; so is a third '>' in a row, which ends the target before
    // it has begun.
    if (!redirect_target(text, pos, target)) return bad;
    if (input) {
      redirect.input = target;
    } else {
      // A later redirection replaces an earlier one along with its mode: "> a >> b" appends to b,
      // and a is not opened.
      redirect.output = target;
      redirect.append = append;
    }
  }
  dos_command cmd = parse_dos_words(rest);
  // Set whatever the kind, so a line holding nothing but "> file" is an empty command that still
  // carries its redirection.
  cmd.redirect = redirect;
  return cmd;
}

}  // namespace host
