// host/cp437: the PC character set as the terminal and the key scripts see it (UTF-8 on the outside, CP437 bytes inside).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The CP437 byte of a Unicode character, or -1 when the PC had no such glyph.
// Control characters below 0x20 stand for themselves (they are key codes).
int unicode_to_cp437(char32_t ch);

void append_utf8(std::string& out, char32_t ch);
// Each CP437 byte as the UTF-8 of the glyph a terminal shows for it.
std::string cp437_to_utf8(std::string_view bytes);
// Decodes UTF-8 into CP437 bytes; false (out unspecified) on a malformed
// sequence or a character the PC cannot show.
bool utf8_to_cp437(std::string_view utf8, std::string& out);

}  // namespace host
