// host/keydecode: terminal byte sequences to BIOS key codes, with the state a reader needs to know when to stop.
#pragma once

#include <cstdint>
#include <string_view>

namespace host {

struct decoded_key {
    std::uint16_t code;  // 0: unknown (or nothing yet)
    bool more;           // further bytes could still change the result
};

// Decodes the bytes of one key press: a character (UTF-8 allowed), an
// escape sequence (xterm, linux console), Esc plus a character (Alt-),
// or the Ctrl-] prefix followed by [s|c|a] and a digit.
decoded_key decode_key_bytes(std::string_view bytes);

}  // namespace host
