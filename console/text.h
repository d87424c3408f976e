// console/text: the plain-ASCII character tests and small string edits every part of the programs uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// Only the ASCII letters change case: CP437 letters above 127 keep theirs,
// as the PC's own C library did.
constexpr char to_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
void to_upper(std::string& text);
void to_lower(std::string& text);

constexpr bool is_printable(char c) { return c >= 32 && c <= 126; }
constexpr bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii(char c) { return static_cast<unsigned char>(c) <= 127; }
// Carriage return is no blank here: only trim_right removes it.
constexpr bool is_blank(char c) { return c == '\t' || c == '\n' || c == ' '; }

// The text from its first character that is not tab, line feed or space.
std::string_view skip_blanks(std::string_view text);
// Removes trailing tab, line feed, carriage return and space.
void trim_right(std::string& text);
// Ends the text at its first "." (the whole name, directories included).
void cut_extension(std::string& text);

// A NUL-terminated string held in shared memory (the shell block), read as
// "%Fs" did: up to its NUL, here also never past max_length bytes, so a
// field without its NUL cannot run into the next one. Null gives "".
std::string copy_far_text(const std::uint8_t* text, std::size_t max_length);

}  // namespace console
