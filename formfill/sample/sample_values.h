// formfill/sample/sample_values: the values of the demo report SAMPLE.ERC, a fictional house, by field address.
#pragma once

#include <span>
#include <string_view>

namespace sample {

struct sample_value {
    std::string_view address;  // "AA-1-1"
    std::string_view text;     // as typed: numbers are formatted as the field entry does
};

std::span<const sample_value> sample_values();

}  // namespace sample
