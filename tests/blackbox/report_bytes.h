// tests/blackbox/report_bytes: reading a report file the way a test checks it, independent of the programs' code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

constexpr std::size_t report_header_size = 128;

// The values of the body (after the header and its 0x1A), in file order.
inline std::vector<std::string> report_values(const std::string& file) {
    std::vector<std::string> out;
    std::string cur;
    for (std::size_t i = report_header_size + 1; i < file.size(); ++i) {
        if (file[i] == '\0') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += file[i];
        }
    }
    return out;
}

// Each body byte, as a signed byte, adds its remainder modulo 8; the
// stored byte is that 8-bit sum modulo 255.
inline std::uint8_t body_checksum(const std::string& file) {
    std::uint8_t sum = 0;
    for (std::size_t i = report_header_size + 1; i < file.size(); ++i)
        sum = static_cast<std::uint8_t>(sum + static_cast<std::int8_t>(file[i]) % 8);
    return static_cast<std::uint8_t>(sum % 255);
}

// Field positions in the body: screen AA-1 holds 14 records, AA-2 follows.
constexpr int aa1_first = 0;
constexpr int aa2_first = 14;

// The pages of the form in page order: screen letters and their page counts.
struct screen_pages {
    char section;
    char letter;
    int pages;
};
inline const std::vector<screen_pages>& form_pages() {
    static const std::vector<screen_pages> pages = {
        {'A', 'A', 2}, {'A', 'B', 1}, {'A', 'C', 1}, {'A', 'D', 4}, {'A', 'E', 2}, {'A', 'F', 3}, {'A', 'G', 2},
        {'A', 'H', 2}, {'A', 'I', 2}, {'A', 'J', 2}, {'A', 'K', 1}, {'A', 'L', 1}, {'A', 'M', 1}, {'A', 'O', 1},
        {'A', 'P', 1}, {'A', 'Q', 2}, {'A', 'R', 3}, {'A', 'S', 3}, {'A', 'T', 2}, {'A', 'U', 2}, {'A', 'V', 2},
        {'A', 'W', 2}, {'A', 'X', 3}, {'A', 'Z', 2}, {'B', 'A', 1}, {'B', 'B', 1}, {'B', 'C', 1}, {'B', 'D', 1},
        {'B', 'E', 2}, {'B', 'F', 4}, {'B', 'G', 2}, {'B', 'H', 2}, {'B', 'I', 2}, {'B', 'J', 4}, {'B', 'K', 1},
        {'B', 'L', 1}, {'B', 'M', 1}, {'B', 'O', 3}, {'B', 'P', 1}, {'B', 'Q', 1},
    };
    return pages;
}

}  // namespace bb
