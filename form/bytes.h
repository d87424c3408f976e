// form/bytes: little-endian words in the byte layouts of the report, addenda and swap files.
#pragma once

#include <cstdint>

namespace form {

inline std::uint16_t get_le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t get_le16s(const std::uint8_t* p) { return static_cast<std::int16_t>(get_le16(p)); }
inline void put_le16(std::uint8_t* p, int value) {
    p[0] = static_cast<std::uint8_t>(value & 0xFF);
    p[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace form
