// The texts stay as the operator has always seen them, misspellings included.
#include "print/pak_errors.h"

#include <array>

namespace print {

namespace {

// The index is the pakerr code, so the order here must match those constants: entry 4 is
// syntax_bad, entry 23 modifier_range. Entry 0 only fills the slot of the code that means no
// error.
constexpr std::array<std::string_view, 24> errmsg_texts = {
    "",
    "Premature end of file",
    "Wrong line type",
    "Line to long",
    "Syntax bad",
    "Token type conflict with line type",
    "Premature end of line",
    // The message once went through printf as a format, so its "%%" showed as "%".
    "Replace %? dest string full",
    "Replace %? pair unknown",
    "Expected end of data block",
    "PAK copies out of range",
    "Too many PAK blocks",
    "Too many commands in PAK block",
    "PAK print page number out of range",
    "PAK Type A line # of agrs wrong",
    "Number value out of range",
    "Too many number tokens",
    "Wrong number of number tokens",
    "Need version line",
    "Wrong file version",
    "No find ?0.PAK or ?-A.PAK",
    "To many printers defined",
    "Modifier on invalid line type",
    "Line type modifier out of range",
};

// Indexed by the pakrun codes in the same way, with slot 0 unused.
constexpr std::array<std::string_view, 5> pak_errmsg_texts = {
    "", "Bad I line", "propak() Wrong line type", "Label missing", "Bad J line",
};

}  // namespace

// Both ends are checked before the cast, so a negative code never becomes a huge index; 0, -1 and
// 24 all give an empty view.
std::string_view errmsg_message(int code) {
  if (code < 1 || code >= static_cast<int>(errmsg_texts.size())) return {};
  return errmsg_texts[static_cast<std::size_t>(code)];
}

std::string errmsg_text(int code, int line, std::string_view file) {
  const std::string_view msg = errmsg_message(code);
  if (msg.empty()) return "errmsg()";
  std::string out(msg);
  out += ". {L";
  out += std::to_string(line);
  out += " [";
  out += file;
  out += "]}";
  return out;
}

// Code 3 in block 2, command 5 of A.PAK gives "Label missing. {B2 C5 [A.PAK]}". Block and command
// are printed as passed, with no offset added.
std::string pak_errmsg_text(int code, int block, int command, std::string_view file) {
  if (code < 1 || code >= static_cast<int>(pak_errmsg_texts.size())) return "pak_errmsg()";
  std::string out(pak_errmsg_texts[static_cast<std::size_t>(code)]);
  out += ". {B";
  out += std::to_string(block);
  out += " C";
  out += std::to_string(command);
  out += " [";
  out += file;
  out += "]}";
  return out;
}

// An unknown code still gets the text "errmsg()", so the result always tests as an error.
pak_error make_errmsg(int code, int line, std::string_view file) {
  pak_error e;
  e.code = code;
  e.line = line;
  e.file = std::string(file);
  e.message = errmsg_text(code, line, file);
  return e;
}

// Code and line stay 0. The message must not be empty, because pak_error tests as true only
// through its message and an empty one would pass for success.
pak_error make_fatal(std::string message, std::string_view file) {
  pak_error e;
  e.file = std::string(file);
  e.message = std::move(message);
  return e;
}

}  // namespace print
