// form/addenda_sections: the addendum sections of the form (one per comment field, plus "1" and "2") and their two pool groups.
#pragma once

#include <array>
#include <string_view>

namespace form {

struct addendum_section {
    std::string_view name;  // a field address, or "1" / "2" for the general sections
    int group;              // 1 or 2: which pool image holds its lines
};

constexpr int addendum_section_count = 43;
extern const std::array<addendum_section, addendum_section_count> addendum_sections;

int section_group(int section);
// Index of the section of that name, -1 when the form has none.
int find_addendum_section(std::string_view name);

}  // namespace form
