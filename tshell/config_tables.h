// tshell/config_tables: the tshell.ini keys that map straight onto shell block fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace tshell {

// A directory setting: its key in [directories] and its drive field (the
// directory field follows 3 bytes later).
struct directory_key {
    std::string_view name;
    std::size_t drive_offset;
    std::string_view default_value;
};
std::span<const directory_key> directory_keys();

// A one-byte setting in [options].
struct option_key {
    std::string_view name;
    std::size_t offset;
    std::uint8_t default_value;
    bool is_flag;  // yes/no rather than a number
};
std::span<const option_key> option_keys();

// Index in directory_keys() of a name, or -1.
int directory_index(std::string_view name);
int option_index(std::string_view name);

}  // namespace tshell
