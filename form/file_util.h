// form/file_util: small questions about DOS paths that the report, addenda and swap files share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace form {

bool file_exists(std::string_view dos_path);
// The directory part with its trailing backslash (or drive colon); "" for a bare name.
std::string directory_of(std::string_view dos_path);
// Free bytes on the drive that holds the path; false when the drive is unknown.
bool free_bytes_for(std::string_view dos_path, std::uint64_t& free_bytes);

}  // namespace form
