// calc/calculator_texts: the total's label and the help lines of the calculator window.
#include "calc/calculator_texts.h"

namespace calc::detail {

const std::array<placed_text, 8> calculator_help = {{
    {10, 15, "TOTAL ="},
    {12, 15, "+ : Add"},
    {13, 15, "- : Subtract"},
    {14, 15, "x : Multiply"},
    {15, 15, "/ : Divide"},
    {12, 33, "(): Order of Calculation"},
    {14, 33, "Example: ((120+150)/2)x200"},
    {17, 15, "RETURN to TOTAL,  ESC return,  F3 return with value"},
}};

}  // namespace calc::detail
