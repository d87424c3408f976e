/*
 * Whole-string edits built on the character tests; case changes, trimming and cutting work in
 * place, while skip_blanks and copy_far_text leave their input alone.
 */
#include "console/text.h"

namespace console {

void to_upper(std::string& text) {
    for (char& c : text) c = to_upper(c);
}

void to_lower(std::string& text) {
    for (char& c : text) c = to_lower(c);
}

// The result points into the caller's characters and lasts only as long as they do.
std::string_view skip_blanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_blank(text[i])) ++i;
    return text.substr(i);
}

void trim_right(std::string& text) {
    std::size_t n = text.size();
    while (n > 0 && (is_blank(text[n - 1]) || text[n - 1] == '\r')) --n;
    text.resize(n);
}

// A dot in a directory counts too: "A.B/C" becomes "A".
void cut_extension(std::string& text) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos) text.resize(point);
}

std::string copy_far_text(const std::uint8_t* text, std::size_t max_length) {
    std::string out;
    if (!text) return out;
    for (std::size_t i = 0; i < max_length && text[i]; ++i) out.push_back(static_cast<char>(text[i]));
    return out;
}

}  // namespace console
