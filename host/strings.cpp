/*
 * Trims by narrowing the view and copies nothing, so a result lives only as long as the caller's
 * text; a text made up of blanks alone comes back empty.
 */
#include "host/strings.h"

namespace host {

std::string_view trim_left(std::string_view s, std::string_view blanks) {
    const auto first = s.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view() : s.substr(first);
}

std::string_view trim_right(std::string_view s, std::string_view blanks) {
    const auto last = s.find_last_not_of(blanks);
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

std::string_view trim(std::string_view s, std::string_view blanks) { return trim_right(trim_left(s, blanks), blanks); }

}  // namespace host
