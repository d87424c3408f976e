// calc/expression: scanner and table-driven shift-reduce parser of arithmetic texts.
#include "calc/expression.h"

#include "calc/parse_table.h"
#include "console/numbers.h"

#include <array>
#include <cstddef>
#include <string>

namespace calc {

namespace {

using detail::action;
using detail::token;

// Twenty entries with state 0 at the bottom: 17 bracket pairs around a
// number still fit, 18 do not.
constexpr std::size_t stack_size = 20;

// A parser state together with the value of the symbol that led to it.
struct stack_entry {
    std::uint8_t state = 0;
    double value = 0;
};

// Single-instance, as every caller evaluates one text at a time.
struct evaluator {
    std::string text;  // upper-cased copy; the caller's text stays as it was
    // Index of the next character not yet scanned.
    std::size_t pos = 0;
    // Value of the last number scanned; operators and brackets leave it as it is.
    double token_value = 0;
    std::array<stack_entry, stack_size> stack{};
    // Entries in use; the top of the stack is stack[depth - 1].
    std::size_t depth = 0;
    int numbers = 0;
    int times = 0;
    bool error = false;
};

evaluator& ev() {
    static evaluator e;
    return e;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_token_char(char c) { return is_digit(c) || std::string_view(".+-*X/()").find(c) != std::string_view::npos; }

// Called with pos on a digit or a point, so at least one character is consumed. Commas are taken
// as part of the number, and one K directly behind it as well: "1,200K" is a single token.
token read_number(evaluator& e) {
    const std::size_t start = e.pos;
    bool point = false;
    while (e.pos < e.text.size()) {
        const char c = e.text[e.pos];
        if (c == '.') {
            if (point) break;  // 1.2.3 is 1.2 followed by .3
            point = true;
        } else if (!is_digit(c) && c != ',') {
            break;
        }
        ++e.pos;
    }
    if (e.pos < e.text.size() && e.text[e.pos] == 'K') ++e.pos;
    const std::string_view number = std::string_view(e.text).substr(start, e.pos - start);
    // A lone point is no number and is not counted.
    if (number == ".") return token::bad;
    ++e.numbers;
    e.token_value = console::parse_number(number);
    return token::number;
}

// Characters that mean nothing here are skipped, so "12 ft x 10" scans as 12, times, 10.
token next_token(evaluator& e) {
    while (e.pos < e.text.size() && !is_token_char(e.text[e.pos])) ++e.pos;
    if (e.pos >= e.text.size()) return token::end;
    const char c = e.text[e.pos];
    if (is_digit(c) || c == '.') return read_number(e);
    ++e.pos;
    switch (c) {
        case '+': return token::plus;
        case '-': return token::minus;
        case '/': return token::divide;
        case '(': return token::open;
        case ')': return token::close;
        // Only the letter counts towards times, not '*': "10x12*2" is three numbers and one
        // counted times.
        case 'X': ++e.times; return token::times;
        default: return token::times;  // '*'
    }
}

// A full stack ends the evaluation as an error instead of writing past the array.
bool push(evaluator& e, int state, double value) {
    if (e.depth >= stack_size) {
        e.error = true;
        return false;
    }
    e.stack[e.depth++] = {static_cast<std::uint8_t>(state), value};
    return true;
}

// Pops the rule's right-hand side and pushes its value in the goto state.
bool reduce(evaluator& e, int rule_number) {
    const detail::rule& rule = detail::rules[static_cast<std::size_t>(rule_number)];
    // The right-hand side is the top rule.length entries. For 6/2 they are 6, the sign and 2,
    // which is why the two-operand rules read entries 0 and 2.
    const stack_entry* rhs = &e.stack[e.depth - rule.length];
    // Rules without a case below hand on the value of their last entry.
    double value = rhs[rule.length - 1].value;
    switch (rule_number) {
        case 1: value = rhs[0].value + rhs[2].value; break;
        case 2: value = rhs[0].value - rhs[2].value; break;
        case 4: value = rhs[0].value * rhs[2].value; break;
        case 5:
            // Division by zero fails the whole expression, which then evaluates to 0.
            if (rhs[2].value == 0.0) {
                e.error = true;
                return false;
            }
            value = rhs[0].value / rhs[2].value;
            break;
        case 7: value = -rhs[1].value; break;
        case 9: value = rhs[1].value; break;
        default: break;
    }
    e.depth -= rule.length;
    // The state uncovered by the pop, not the one that was on top, selects the goto state, so
    // depth has to drop first.
    const int from = e.stack[e.depth - 1].state;
    const int target = detail::parser_states[static_cast<std::size_t>(from)].go_to[static_cast<std::size_t>(rule.lhs)];
    return push(e, target, value);
}

double parse(evaluator& e) {
    // State 0 stays at the bottom, so a reduction finds a state under the entries it pops.
    push(e, 0, 0);
    token t = next_token(e);
    for (;;) {
        const detail::parser_state& st = detail::parser_states[e.stack[e.depth - 1].state];
        // Such a state reduces whatever the next token is; t is kept and looked at again
        // afterwards.
        if (st.default_rule >= 0) {
            if (!reduce(e, st.default_rule)) return 0;
            continue;
        }
        const action a = st.on_token[static_cast<std::size_t>(t)];
        switch (a.what) {
            case action::shift:
                // The push has to come before next_token, which may overwrite token_value with the
                // next number.
                if (!push(e, a.target, e.token_value)) return 0;
                t = next_token(e);
                break;
            case action::reduce:
                if (!reduce(e, a.target)) return 0;
                break;
            case action::accept: return e.stack[e.depth - 1].value;
            case action::error: e.error = true; return 0;
        }
    }
}

}  // namespace

// Returns 0 on any error, so a caller can't tell a failed expression from one whose result is 0.
double evaluate_expression(std::string_view text) {
    evaluator& e = ev();
    // The text ends at its first NUL, if it has one; otherwise find gives npos and all of it is
    // kept.
    text = text.substr(0, text.find('\0'));
    e.text.assign(text);
    for (char& c : e.text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    e.pos = 0;
    e.token_value = 0;
    // The old stack entries need no clearing, as push overwrites each one before it is read.
    e.depth = 0;
    e.numbers = 0;
    e.times = 0;
    e.error = false;
    const double value = parse(e);
    return e.error ? 0 : value;
}

// Both counts belong to the latest evaluation and cover the text only as far as it was scanned
// before an error stopped it.
int number_count() { return ev().numbers; }
int times_count() { return ev().times; }

}  // namespace calc
