// form/address: field addresses to and from text.
#include "form/address.h"

#include "form/model.h"

namespace form {

namespace {

// Digits only, at most four (no page or field list is that long), no sign or blanks.
std::optional<int> read_number(std::string_view text) {
    // Four digits keep n at 9999 or less, so the int cannot overflow; the empty page number of
    // "AA--10" is refused too.
    if (text.empty() || text.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::string field_address(char section_letter, char screen_letter, int page_number, int field_number) {
    std::string text{section_letter, screen_letter};
    text += '-';
    text += std::to_string(page_number);
    text += '-';
    text += std::to_string(field_number);
    return text;
}

std::string field_address(int section, int page, int field) {
    // at() throws for a section out of range, but page is not checked, so the caller must pass a
    // valid one.
    const auto& s = form_sections.at(static_cast<std::size_t>(section));
    return field_address(s.letter, s.pages[static_cast<std::size_t>(page)].letter, page_number_in_screen(s, page), field + 1);
}

std::optional<field_location> parse_field_address(std::string_view text) {
    if (text.size() < 6 || text[2] != '-') return std::nullopt;
    const auto section_at = section_letters.find(text[0]);
    if (section_at == std::string_view::npos) return std::nullopt;
    // For "AA-1-10" the search from 3 finds the dash at 4, leaving "1" and "10"; the field comes
    // back as 9. A further dash falls in the field part, where read_number refuses it.
    const auto dash = text.find('-', 3);
    if (dash == std::string_view::npos) return std::nullopt;
    const auto page_number = read_number(text.substr(3, dash - 3));
    const auto field_number = read_number(text.substr(dash + 1));
    if (!page_number || !field_number || *page_number < 1 || *field_number < 1) return std::nullopt;

    const section& s = form_sections[section_at];
    std::size_t first = 0;
    while (first < s.pages.size() && s.pages[first].letter != text[1]) ++first;
    // Counts on from the screen's first page: first 3 and page number 2 give 4. The letter is
    // compared again because the count can run past the screen's pages into those of another
    // screen.
    const std::size_t page = first + static_cast<std::size_t>(*page_number) - 1;
    if (first == s.pages.size() || page >= s.pages.size() || s.pages[page].letter != text[1]) return std::nullopt;
    if (static_cast<std::size_t>(*field_number) > s.pages[page].fields.size()) return std::nullopt;
    return field_location{static_cast<int>(section_at), static_cast<int>(page), *field_number - 1};
}

}  // namespace form
