// The arithmetic evaluator: values, precedence, the error-to-zero rule, the counters and the nesting limit.
#include "calc/expression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two counts are what the evaluator reports after the text has been read. times covers the
// letters x and X but not the asterisk: 2x3X4 gives 2 and 12*10 gives 0.
struct expression_case {
    const char* text;
    double value;
    int numbers;
    int times;
};

// The counters describe the latest evaluation, so each case must evaluate its text before it reads
// them.
void expect_cases(const std::vector<expression_case>& cases) {
    for (const expression_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(calc::evaluate_expression(c.text), c.value);
        EXPECT_EQ(calc::number_count(), c.numbers);
        EXPECT_EQ(calc::times_count(), c.times);
    }
}

TEST(expression, values_of_written_arithmetic) {
    // Currency signs, commas and words are passed over, so "$1,500 + 200" holds two numbers. A K
    // right behind the digits multiplies by a thousand, but after a space it is skipped like any
    // other letter: 1.5K is 1500 and 1 K is 1.
    expect_cases({
        {"((120+150)/2)x200", 27000, 4, 1},
        {"$1,500 + 200", 1700, 2, 0},
        {"1.5K", 1500, 1, 0},
        {"1.5k", 1500, 1, 0},
        {"1 K", 1, 1, 0},
        {"12 ft x 10 ft", 120, 2, 1},
        {"12 FT X 10 FT", 120, 2, 1},
        {"12*10", 120, 2, 0},
        {"85 x 120", 10200, 2, 1},
        {"2x3X4", 24, 3, 2},
        {"-(3+4)", -7, 2, 0},
        {"42", 42, 1, 0},
        {".75", 0.75, 1, 0},
        {"12.", 12, 1, 0},
        {"2.5+1.25", 3.75, 2, 0},
        {"100 sq ft @ $2.50", 0, 2, 0},  // two numbers in a row once the signs are skipped
        {"7/2", 3.5, 2, 0},
    });
}

TEST(expression, precedence_associativity_and_unary_minus) {
    // Operators of equal rank group from the left, so 8/2/2 is 2 and not 8. A minus after another
    // operator is a sign, which makes 2--3 equal to 2 - (-3) = 5.
    expect_cases({
        {"2+3*4", 14, 3, 0},
        {"2*3+4", 10, 3, 0},
        {"(2+3)*4", 20, 3, 0},
        {"10-2-3", 5, 3, 0},
        {"8/2/2", 2, 3, 0},
        {"2-3+4", 3, 3, 0},
        {"12/4*3", 9, 3, 0},
        {"-2*3", -6, 2, 0},
        {"2*-3", -6, 2, 0},
        {"2--3", 5, 2, 0},
        {"-2+5", 3, 2, 0},
        {"6/-(1+2)", -2, 3, 0},
    });
}

TEST(expression, every_error_gives_zero) {
    // The counts show how far the reading got before the error: "2(3)" stops at the bracket with
    // one number, while 1.2.3 is read as two numbers in a row. "0/5" is zero by plain arithmetic,
    // so a caller cannot tell an error from a true zero by the value alone.
    expect_cases({
        {"", 0, 0, 0},
        {"no numbers here", 0, 0, 0},
        {"+5", 0, 0, 0},
        {"--5", 0, 0, 0},
        {"3-", 0, 1, 0},
        {"2(3)", 0, 1, 0},
        {"(1)(2)", 0, 1, 0},
        {"5/0", 0, 2, 0},
        {"5/(2-2)", 0, 3, 0},
        {"0/5", 0, 2, 0},
        {".", 0, 0, 0},
        {"1+.", 0, 1, 0},
        {"1.2.3", 0, 2, 0},
        {"(1+2", 0, 2, 0},
        {"1+2)", 0, 2, 0},
        {"2 3", 0, 2, 0},
        {"4x", 0, 1, 1},
        {"*4", 0, 0, 0},
    });
}

TEST(expression, a_failed_evaluation_does_not_leak_into_the_next) {
    EXPECT_DOUBLE_EQ(calc::evaluate_expression("5/0"), 0);
    EXPECT_DOUBLE_EQ(calc::evaluate_expression("5/2"), 2.5);
    // Unclosed brackets abandon the evaluation with entries still on the stack. The next call has
    // to start from an empty one, and with its own count of x signs.
    EXPECT_DOUBLE_EQ(calc::evaluate_expression("((((((((((((((((((((1"), 0);
    EXPECT_DOUBLE_EQ(calc::evaluate_expression("3x3"), 9);
    EXPECT_EQ(calc::times_count(), 1);
}

// Wraps inner in the given number of bracket pairs, so nested(2, "1") is ((1)).
std::string nested(int pairs, const std::string& inner) {
    return std::string(static_cast<std::size_t>(pairs), '(') + inner + std::string(static_cast<std::size_t>(pairs), ')');
}

TEST(expression, nesting_is_limited_by_the_twenty_entry_stack) {
    // These pairs of checks hold both sides of the limit: a lone number passes at 17 brackets and
    // fails at 18, a sum passes at 16 and fails at 17. Too deep a text gives zero like other
    // errors.
    EXPECT_DOUBLE_EQ(calc::evaluate_expression(nested(17, "1")), 1);
    EXPECT_DOUBLE_EQ(calc::evaluate_expression(nested(18, "1")), 0);
    // An operator waiting for its right operand holds two more entries.
    EXPECT_DOUBLE_EQ(calc::evaluate_expression(nested(16, "1+1")), 2);
    EXPECT_DOUBLE_EQ(calc::evaluate_expression(nested(17, "1+1")), 0);
    EXPECT_DOUBLE_EQ(calc::evaluate_expression(nested(17, "-1")), -1);
    // Long flat sums reduce as they go and never fill the stack.
    std::string sum = "1";
    for (int i = 0; i < 200; ++i) sum += "+1";
    EXPECT_DOUBLE_EQ(calc::evaluate_expression(sum), 201);
}

TEST(expression, the_text_ends_at_a_nul_and_is_left_unchanged) {
    // The explicit length of 8 keeps the NUL and the +100 behind it in the string; built from the
    // literal alone it would end at 2x3 and prove nothing.
    const std::string text("2x3\0+100", 8);
    EXPECT_DOUBLE_EQ(calc::evaluate_expression(text), 6);
    const std::string lower = "12 ft x 10 ft";
    std::string copy = lower;
    calc::evaluate_expression(copy);
    EXPECT_EQ(copy, lower);
}

}  // namespace
