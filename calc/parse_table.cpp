// calc/parse_table: the LALR(1) states of E -> E+T | E-T | T, T -> T*F | T/F | F, F -> -P | P, P -> (E) | number.
#include "calc/parse_table.h"

namespace calc::detail {

namespace {

constexpr action x{};
constexpr action s(int state) { return {action::shift, static_cast<std::uint8_t>(state)}; }
constexpr action r(int rule) { return {action::reduce, static_cast<std::uint8_t>(rule)}; }
constexpr action acc{action::accept, 0};

// A state that only reduces.
constexpr parser_state reducing(int rule) { return {static_cast<std::int8_t>(rule), {}, {-1, -1, -1, -1}}; }

}  // namespace

const std::array<rule, 11> rules = {{
    {symbol::expression, 0},
    {symbol::expression, 3},  // 1  E -> E + T
    {symbol::expression, 3},  // 2  E -> E - T
    {symbol::expression, 1},  // 3  E -> T
    {symbol::term, 3},        // 4  T -> T * F
    {symbol::term, 3},        // 5  T -> T / F
    {symbol::term, 1},        // 6  T -> F
    {symbol::factor, 2},      // 7  F -> - P
    {symbol::factor, 1},      // 8  F -> P
    {symbol::primary, 3},     // 9  P -> ( E )
    {symbol::primary, 1},     // 10 P -> number
}};

// Columns:                      +      -      *      /      (      )      num    end    bad
const std::array<parser_state, 19> parser_states = {{
    /* 0  start       */ {-1, {x, s(4), x, x, s(6), x, s(7), x, x}, {1, 2, 3, 5}},
    /* 1  E.          */ {-1, {s(8), s(9), x, x, x, x, x, acc, x}, {-1, -1, -1, -1}},
    /* 2  T.          */ {-1, {r(3), r(3), s(10), s(11), x, r(3), x, r(3), x}, {-1, -1, -1, -1}},
    /* 3  F.          */ reducing(6),
    /* 4  - .P        */ {-1, {x, x, x, x, s(6), x, s(7), x, x}, {-1, -1, -1, 12}},
    /* 5  P.          */ reducing(8),
    /* 6  ( .E)       */ {-1, {x, s(4), x, x, s(6), x, s(7), x, x}, {13, 2, 3, 5}},
    /* 7  number.     */ reducing(10),
    /* 8  E+ .T       */ {-1, {x, s(4), x, x, s(6), x, s(7), x, x}, {-1, 14, 3, 5}},
    /* 9  E- .T       */ {-1, {x, s(4), x, x, s(6), x, s(7), x, x}, {-1, 15, 3, 5}},
    /* 10 T* .F       */ {-1, {x, s(4), x, x, s(6), x, s(7), x, x}, {-1, -1, 16, 5}},
    /* 11 T/ .F       */ {-1, {x, s(4), x, x, s(6), x, s(7), x, x}, {-1, -1, 17, 5}},
    /* 12 -P.         */ reducing(7),
    /* 13 (E .)       */ {-1, {s(8), s(9), x, x, x, s(18), x, x, x}, {-1, -1, -1, -1}},
    /* 14 E+T.        */ {-1, {r(1), r(1), s(10), s(11), x, r(1), x, r(1), x}, {-1, -1, -1, -1}},
    /* 15 E-T.        */ {-1, {r(2), r(2), s(10), s(11), x, r(2), x, r(2), x}, {-1, -1, -1, -1}},
    /* 16 T*F.        */ reducing(4),
    /* 17 T/F.        */ reducing(5),
    /* 18 (E).        */ reducing(9),
}};

}  // namespace calc::detail
