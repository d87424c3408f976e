// form/address: the field address "%c%c-%d-%d" (section, screen, page in screen, field in page) and its reverse.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace form {

// "AA-1-10"; page_number and field_number count from 1.
std::string field_address(char section_letter, char screen_letter, int page_number, int field_number);

// Address of field (0-based) of page (0-based index into the section's page table).
std::string field_address(int section, int page, int field);

struct field_location {
    int section;  // index into form_sections
    int page;     // index into the section's page table
    int field;    // 0-based index into the page's field list
};

// The field an address names; nothing when the text is not exactly an
// address or names a section, screen, page or field the form does not have.
std::optional<field_location> parse_field_address(std::string_view text);

}  // namespace form
