// The clock of the programs: the host's local time, or the time ERC_NOW fixes.
#include "host/clock.h"

#include <cstdlib>
#include <ctime>

namespace host {
namespace {

// Reads exactly len digits from pos and sets out only when the value lies in lo to hi. It does not
// check the text's length, so the caller must.
bool read_number(std::string_view text, std::size_t pos, std::size_t len, int lo, int hi, int& out) {
    int v = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// ERC_NOW is looked up once per process, so changing it later has no effect. When it is unset or
// malformed the result is null and the host clock is used.
const dos_time* fixed_time() {
    static bool looked = false;
    static dos_time fixed{};
    static bool have = false;
    if (!looked) {
        looked = true;
        if (const char* env = std::getenv("ERC_NOW")) have = parse_fixed_time(env, fixed);
    }
    return have ? &fixed : nullptr;
}

}  // namespace

bool parse_fixed_time(std::string_view t, dos_time& out) {
    // The length is tested first, which keeps each fixed index here and in read_number inside the
    // text.
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return false;
    // The fields are collected in a local, so out stays untouched unless all six are in range.
    dos_time d{};
    if (!read_number(t, 0, 4, 1980, 2107, d.year) || !read_number(t, 5, 2, 1, 12, d.month) ||
        !read_number(t, 8, 2, 1, 31, d.day) || !read_number(t, 11, 2, 0, 23, d.hour) ||
        !read_number(t, 14, 2, 0, 59, d.minute) || !read_number(t, 17, 2, 0, 59, d.second))
        return false;
    out = d;
    return true;
}

bool time_is_fixed() { return fixed_time() != nullptr; }

dos_time now() {
    if (const dos_time* f = fixed_time()) return *f;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace host
