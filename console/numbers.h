// console/numbers: the number reader and formatter that turn field texts into numbers and back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// Program-wide flags: the reader sets them, the formatter reads them and
// then clears sign seen, K seen and not clean. Callers set them on purpose
// too: adjustment fields set sign seen (plus sign on positives), builders
// set not clean to write a number without leading blanks, and the
// calculator clears all three for a plain total.
class number_flags {
public:
    bool sign_seen() const { return sign_seen_; }  // leading "+" or "-"
    bool k_seen() const { return k_seen_; }        // ended in "K" or "k"
    bool not_clean() const { return not_clean_; }  // text followed the number
    bool valid() const { return valid_; }          // only "1234567890+-" and " .Kk"
    bool overflow() const { return overflow_; }    // the last format needed a fallback
    void set_sign_seen(bool on) { sign_seen_ = on; }
    void set_k_seen(bool on) { k_seen_ = on; }
    void set_not_clean(bool on) { not_clean_ = on; }
    void set_valid(bool on) { valid_ = on; }
    void set_overflow(bool on) { overflow_ = on; }

private:
    bool sign_seen_ = false;
    bool k_seen_ = false;
    bool not_clean_ = false;
    bool valid_ = true;
    bool overflow_ = false;
};
number_flags& num_flags();

// Reads the number in the text (up to its end or first NUL): blanks and
// other characters before the first digit or sign are skipped, commas
// between digits are ignored, a trailing K multiplies by 1000. Sets every
// flag but overflow.
double parse_number(std::string_view text);

// Formats the value for a field of the given width. The high nibble of the
// format byte is 0-8 decimals, or 9-15 to round to 10^(d-8); the high
// nibble of the type byte picks the zero text. The result never has more
// than width characters: a number that does not fit loses decimals, then
// goes to K notation, then loses its plus sign, else becomes width "*".
// With not clean set there are no leading blanks (the width still limits
// the length). Clears sign seen, K seen and not clean.
std::string format_number(double value, int width, std::uint8_t format, std::uint8_t type);
// The same with the zero text given (the text written for a zero value:
// "0" formats the number, other text is right-aligned, blank gives "").
std::string format_number(double value, int width, std::uint8_t format, std::string_view zero_text);

// The screen zero text of index 0-3 from the shell block (at most 7
// characters). Without a shell block, and for an index outside the table,
// it is "0": a zero is then shown as a number, as on a fresh install.
std::string zero_text(int index);

}  // namespace console
