// The fields whose documents fill several consecutive fields together.
#include <array>
#include <string_view>

#include "addendum/doc_names.h"

namespace addendum {

namespace {

struct doc_group {
    std::string_view first_field;
    int fields;
};

// AA-1-6 (city, county, state, zip of the subject) comes first: the viewer shows its documents in columns.
constexpr std::array<doc_group, 18> doc_groups = {{
    {"AA-1-6", 4},
    {"AA-2-1", 2},
    {"AA-2-4", 4},
    {"AA-2-12", 5},
    {"AA-2-13", 4},
    {"AZ-2-2", 2},
    {"AZ-2-6", 2},
    {"BM-1-2", 6},
    {"BM-1-3", 4},
    {"BO-1-7", 2},
    {"BO-1-19", 2},
    {"BO-1-31", 2},
    {"BO-2-7", 2},
    {"BO-2-19", 2},
    {"BO-2-31", 2},
    {"BO-3-7", 2},
    {"BO-3-19", 2},
    {"BO-3-31", 2},
}};

}  // namespace

int doc_group_size(std::string_view field_address) {
    for (const doc_group& g : doc_groups)
        if (g.first_field == field_address) return g.fields;
    return 1;
}

}  // namespace addendum
