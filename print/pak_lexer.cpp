// Lines are cut and cleaned here once, so the PAK and printer-description
// readers only ever see typed lines and their data.
#include "print/pak_lexer.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace print {

namespace {

// Matched against column one exactly as typed: a lower-case letter or an indented line is not
// found here, so pak_reader::next skips it as a comment.
constexpr std::string_view line_types = "VTHN*:GLIJACXPBDEKORSWZ{";
constexpr std::string_view modifier_types = "ABCDEKOPRSWZ{";

// Compared whole, without wildcards: the question marks match only a version written as six
// question marks.
constexpr std::array<std::string_view, 7> accepted_versions = {
    "??????", "071387", "091687", "092687", "100787", "110787", "120188",
};

bool is_blank(char c) { return c == ' '; }

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

// A number token: decimal, "1BH" or "0X1B". Values keep their low 16 bits,
// as the 16-bit reader did. A token that reads no single way (letters in a
// decimal number, anything after the "H") is bad syntax rather than a
// silently different number.
int read_number(std::string_view tok, std::uint16_t& value) {
  // Both hex spellings give the same value: "1BH" is cut before the H and reads 1 * 16 + 11 = 27,
  // while in "0X1B" the X counts as a zero digit, which also gives 27.
  const std::size_t h = tok.find_first_of("Hh");
  const bool hex = h != std::string_view::npos || tok.find_first_of("Xx") != std::string_view::npos;
  if (h != std::string_view::npos && h + 1 != tok.size()) return pakerr::syntax_bad;
  unsigned v = 0;
  for (char c : tok.substr(0, h)) {
    int d = -1;
    if (hex)
      d = (c == 'X' || c == 'x') ? 0 : hex_value(c);
    else if (c >= '0' && c <= '9')
      d = c - '0';
    if (d < 0) return pakerr::syntax_bad;
    // Masking at each step gives the same low 16 bits as masking once at the end, and keeps v from
    // growing with long tokens: 70000 ends as 4464.
    v = (v * (hex ? 16 : 10) + static_cast<unsigned>(d)) & 0xFFFF;
  }
  value = static_cast<std::uint16_t>(v);
  return 0;
}

}  // namespace

bool is_line_type(char c) { return c != 0 && line_types.find(c) != std::string_view::npos; }
bool takes_modifiers(char type) { return type != 0 && modifier_types.find(type) != std::string_view::npos; }

pak_reader::pak_reader(std::string_view text, std::string_view file, modifier_limits limits)
    : rest_(text.substr(0, text.find('\x1a'))), file_(file), limits_(limits) {}

int pak_reader::next(pak_line& line) {
  while (!rest_.empty()) {
    const std::size_t lf = rest_.find('\n');
    const bool has_end = lf != std::string_view::npos;
    std::string_view raw = rest_.substr(0, lf);
    // The line is taken off the rest before any check can return, so a call after an error goes on
    // with the following line.
    rest_ = has_end ? rest_.substr(lf + 1) : std::string_view{};
    if (has_end && !raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    ++line_number_;
    // The limit is tested before comments are recognised, so an overlong comment line is an error
    // too. A CR before the LF is already gone: 119 characters and a line end just fit.
    if (raw.size() + (has_end ? 1 : 0) > pak_max_line) return pakerr::line_too_long;
    // The readers worked on C strings: a NUL ended the line's text.
    raw = raw.substr(0, raw.find('\0'));

    std::string text(raw);
    // After this, blank tests need to look for spaces only. It also applies inside quoted strings,
    // where a tab becomes a space.
    for (char& c : text)
      if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    while (!text.empty() && is_blank(text.back())) text.pop_back();
    if (text.empty() || !is_line_type(text[0])) continue;

    line.type = text[0];
    line.output_types = 0;
    line.feeds = 0;
    std::size_t pos = 1;
    // A label is written straight after its colon (":top"), so a ":" line
    // has no modifiers to look for.
    if (line.type != ':' && text.size() > 1 && !is_blank(text[1])) {
      // Types without modifiers need a blank before their data: "N 5" is read, but "N5" stops
      // here.
      if (!takes_modifiers(line.type)) return pakerr::modifier_type;
      bool second = false;
      for (; pos < text.size() && !is_blank(text[pos]); ++pos) {
        const char c = text[pos];
        // The first character that is not an octal digit switches to the feed group, and there is
        // no way back. With enough names configured, "A01,2" sets output_types to 1 + 2 = 3 and
        // feeds to 4.
        if (c < '0' || c > '7') {
          second = true;
          continue;
        }
        const int d = c - '0';
        if (d >= (second ? limits_.feeds : limits_.output_types)) return pakerr::modifier_range;
        (second ? line.feeds : line.output_types) |= static_cast<std::uint8_t>(1u << d);
      }
    }
    while (pos < text.size() && is_blank(text[pos])) ++pos;
    line.data = text.substr(pos);
    return 0;
  }
  return -1;
}

pak_error next_required(pak_reader& reader, pak_line& line) {
  const int rc = reader.next(line);
  if (rc > 0) return reader.error(rc);
  if (rc < 0) return reader.error(pakerr::premature_eof);
  return {};
}

pak_error check_version(pak_reader& reader) {
  // Since next passes over comments, they may stand before the version line.
  pak_line line;
  const int rc = reader.next(line);
  if (rc > 0) return reader.error(rc);
  if (rc < 0) return reader.error(pakerr::wrong_line_type);
  if (line.type != 'V') return reader.error(pakerr::need_version);
  std::string version = line.data;
  for (char& c : version) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::string_view ok : accepted_versions)
    if (version == ok) return {};
  pak_error e = reader.error(pakerr::wrong_version);
  e.preface = "Print version: ";
  e.preface += pak_program_version;
  e.preface += "\n\nPAK/PCD files. Version numbers that will work:\n";
  for (std::string_view ok : accepted_versions) {
    e.preface += "    ";
    e.preface += ok;
    e.preface += '\n';
  }
  return e;
}

int read_tokens(std::string_view data, std::vector<pak_token>& tokens) {
  tokens.clear();
  std::size_t i = 0;
  while (true) {
    while (i < data.size() && is_blank(data[i])) ++i;
    if (i >= data.size()) return 0;
    pak_token tok;
    const char c = data[i];
    if (c >= '0' && c <= '9') {
      // A number runs up to the next space, so a quote directly behind it becomes part of the
      // token and fails in read_number. The quoted kinds below end at their own closing quote.
      const std::size_t end = std::min(data.find(' ', i), data.size());
      tok.kind = token_kind::number;
      if (const int rc = read_number(data.substr(i, end - i), tok.number)) return rc;
      i = end;
    } else if (c == '\'') {
      // Three characters are needed from here on. The middle one is not examined, so ''' yields a
      // single quote.
      if (i + 2 >= data.size()) return pakerr::premature_eol;
      if (data[i + 2] != '\'') return pakerr::syntax_bad;
      tok.kind = token_kind::character;
      tok.text.assign(1, data[i + 1]);
      i += 3;
    } else if (c == '"') {
      tok.kind = token_kind::string;
      ++i;
      while (true) {
        if (i >= data.size()) return pakerr::premature_eol;
        if (data[i] == '"') {
          // A doubled quote stands for one quote inside the string: "say ""hi""" gives say "hi".
          // Two separate strings therefore need a blank between them, or they merge into one.
          if (i + 1 < data.size() && data[i + 1] == '"') {
            tok.text += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        tok.text += data[i++];
      }
    } else {
      return pakerr::syntax_bad;
    }
    tokens.push_back(std::move(tok));
  }
}

int read_bytes(std::string_view data, std::string& bytes) {
  bytes.clear();
  std::vector<pak_token> tokens;
  if (const int rc = read_tokens(data, tokens)) return rc;
  for (const pak_token& t : tokens) {
    // Only the low byte is kept, so 300 is stored as 44. Token kinds may be mixed: 27 "E" 65 gives
    // the three bytes 27, E and A.
    if (t.kind == token_kind::number)
      bytes += static_cast<char>(t.number & 0xFF);
    else
      bytes += t.text;
  }
  return 0;
}

int read_strings(std::string_view data, std::string& joined) {
  joined.clear();
  std::vector<pak_token> tokens;
  if (const int rc = read_tokens(data, tokens)) return rc;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != token_kind::string) return pakerr::token_conflict;
    // The separator goes between strings only, so a lone empty string gives the same empty result
    // as no strings at all.
    if (i) joined += pak_string_separator;
    joined += tokens[i].text;
  }
  return 0;
}

int read_numbers(std::string_view data, std::size_t max, std::vector<std::int16_t>& numbers) {
  numbers.clear();
  std::vector<pak_token> tokens;
  if (const int rc = read_tokens(data, tokens)) return rc;
  for (const pak_token& t : tokens) {
    if (t.kind != token_kind::number) return pakerr::token_conflict;
    // Tested before storing, so exactly `max` numbers pass and one more is the error.
    if (numbers.size() == max) return pakerr::too_many_numbers;
    // A token cannot start with a minus sign; values above 32767 come out negative, as 65535 does
    // with -1.
    numbers.push_back(static_cast<std::int16_t>(t.number));
  }
  return 0;
}

}  // namespace print
