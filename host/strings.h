// host/strings: cutting blanks off texts, for every layer of the system; each caller names its own blanks.
#pragma once

#include <string_view>

namespace host {

// Every kind of white space of the C locale.
inline constexpr std::string_view white_space = " \t\n\v\f\r";

std::string_view trim_left(std::string_view s, std::string_view blanks);
std::string_view trim_right(std::string_view s, std::string_view blanks);
std::string_view trim(std::string_view s, std::string_view blanks);

}  // namespace host
