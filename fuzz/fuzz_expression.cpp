// The calculator's expression reader over arbitrary text: any input gives a
// number (0 for an error), never a crash or a read past the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    calc::evaluate_expression(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
