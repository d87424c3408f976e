// form/addenda_sections: the 43 addendum sections in addenda file order.
#include "form/addenda_sections.h"

#include <algorithm>

namespace form {

// The comment fields are the text fields whose layout spreads them over
// several screen lines, in page order; group 1 runs to AR-1-1.
const std::array<addendum_section, addendum_section_count> addendum_sections = {{
    {"1", 1},
    {"AA-1-10", 1},
    {"AB-1-3", 1},
    {"AB-1-4", 1},
    {"AC-1-6", 1},
    {"AC-1-7", 1},
    {"AD-3-1", 1},
    {"AD-4-1", 1},
    {"AE-2-1", 1},
    {"AF-2-1", 1},
    {"AF-2-2", 1},
    {"AH-1-37", 1},
    {"AI-1-1", 1},
    {"AI-2-1", 1},
    {"AJ-1-1", 1},
    {"AJ-2-1", 1},
    {"AK-1-1", 1},
    {"AQ-1-1", 1},
    {"AQ-2-1", 1},
    {"AQ-2-2", 1},
    {"AR-1-1", 1},
    {"AR-2-1", 2},
    {"AR-3-1", 2},
    {"AS-1-1", 2},
    {"AS-2-1", 2},
    {"AS-3-1", 2},
    {"AX-1-2", 2},
    {"AX-2-1", 2},
    {"AX-2-2", 2},
    {"AX-3-1", 2},
    {"BE-1-1", 2},
    {"BE-2-1", 2},
    {"BE-2-2", 2},
    {"BF-1-1", 2},
    {"BF-2-1", 2},
    {"BF-3-1", 2},
    {"BF-4-1", 2},
    {"BJ-1-2", 2},
    {"BJ-2-1", 2},
    {"BJ-2-2", 2},
    {"BJ-3-1", 2},
    {"BJ-4-1", 2},
    {"2", 2},
}};

int section_group(int section) {
    return section >= 0 && section < addendum_section_count ? addendum_sections[static_cast<std::size_t>(section)].group : 0;
}

int find_addendum_section(std::string_view name) {
    const auto it = std::find_if(addendum_sections.begin(), addendum_sections.end(),
                                 [&](const addendum_section& s) { return s.name == name; });
    return it == addendum_sections.end() ? -1 : static_cast<int>(it - addendum_sections.begin());
}

}  // namespace form
