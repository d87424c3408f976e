// calc/calculator_texts: the fixed texts of the calculator window and where they stand.
#pragma once

#include <array>
#include <string_view>

namespace calc::detail {

struct placed_text {
    int row, col;
    std::string_view text;
};

inline constexpr std::string_view calculator_title = "KRM CALCULATOR";
extern const std::array<placed_text, 8> calculator_help;

}  // namespace calc::detail
