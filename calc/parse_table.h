// calc/parse_table: the shift-reduce table of the expression grammar, as data.
#pragma once

#include <array>
#include <cstdint>

namespace calc::detail {

enum class token : std::uint8_t { plus, minus, times, divide, open, close, number, end, bad };
constexpr int token_kinds = 9;

// Left-hand sides of the rules: expression, term, signed operand, primary.
enum class symbol : std::uint8_t { expression, term, factor, primary };
constexpr int symbol_kinds = 4;

struct action {
    enum kind : std::uint8_t { error, shift, reduce, accept } what = error;
    std::uint8_t target = 0;  // the state shifted to, or the rule reduced by
};

struct parser_state {
    // A state with a single reduction performs it without looking at the token.
    std::int8_t default_rule = -1;
    std::array<action, token_kinds> on_token{};
    std::array<std::int8_t, symbol_kinds> go_to{-1, -1, -1, -1};
};

struct rule {
    symbol lhs;
    std::uint8_t length;
};

// Rules 1-10: E+T, E-T, T, T*F, T/F, F, -P, P, (E), number. Entry 0 is unused.
extern const std::array<rule, 11> rules;
extern const std::array<parser_state, 19> parser_states;

}  // namespace calc::detail
