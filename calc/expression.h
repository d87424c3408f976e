// calc/expression: the arithmetic evaluator behind the calculator and the dimension texts (85 x 120) of the site and room handlers.
#pragma once

#include <string_view>

namespace calc {

// The value of an arithmetic text: + - * / (the letter X multiplies too),
// brackets, unary minus, numbers as the number reader takes them (1,500,
// 1.5K). Everything else in the text is skipped. Never fails loudly: a
// syntax error, a division by zero or nesting too deep gives 0. The text
// ends at its end or at its first NUL.
double evaluate_expression(std::string_view text);

// Of the last evaluation (0 before the first): the number tokens read and
// the multiplications written as X, both up to the point an error stopped
// it. A plain product of dimensions has two numbers and one X.
int number_count();
int times_count();

}  // namespace calc
