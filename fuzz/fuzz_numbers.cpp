// Number reader and formatter over arbitrary field texts, widths and format bytes: no crash, never wider than the field.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/numbers.h"

// Input: width (signed byte), format byte, type byte, flag bits, zero-text
// length, zero text, then the field text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    const int width = static_cast<std::int8_t>(data[0]);
    const std::uint8_t format = data[1], type = data[2], bits = data[3];
    const std::size_t zero_length = std::min<std::size_t>(data[4] % 9, size - 5);
    const std::string_view zero(reinterpret_cast<const char*>(data + 5), zero_length);
    const std::string_view text(reinterpret_cast<const char*>(data + 5 + zero_length), size - 5 - zero_length);

    const double value = console::parse_number(text);
    auto& flags = console::num_flags();
    if (bits & 1) flags.set_sign_seen(true);
    if (bits & 2) flags.set_k_seen(!flags.k_seen());
    if (bits & 4) flags.set_not_clean(true);
    const std::size_t limit = width > 0 ? static_cast<std::size_t>(width) : 0;

    const std::string shown = (bits & 8) ? console::format_number(value, width, format, type)
                                         : console::format_number(value, width, format, zero);
    if (shown.size() > limit) std::abort();
    if (flags.sign_seen() || flags.k_seen() || flags.not_clean()) std::abort();
    return 0;
}
