// Key names of the script language and the decoding of terminal key sequences into BIOS codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/keydecode.h"
#include "host/keys.h"

namespace {

// Pairs a key name with its BIOS code. Character keys have the character in the low byte, as Enter
// has 13; the other keys have a zero low byte and a code in the high byte, as F1 has 0x3B00.
struct name_case {
    const char* name;
    std::uint16_t code;
};

// The codes a PC keyboard gave, written out rather than computed.
const name_case name_cases[] = {
    {"Enter", 13},          {"Esc", 27},             {"Tab", 9},              {"Shift-Tab", 0x0F00},
    {"Backspace", 8},       {"Space", 32},           {"Up", 0x4800},          {"Down", 0x5000},
    {"Left", 0x4B00},       {"Right", 0x4D00},       {"Home", 0x4700},        {"End", 0x4F00},
    {"PgUp", 0x4900},       {"PgDn", 0x5100},        {"Ins", 0x5200},         {"Del", 0x5300},
    {"F1", 0x3B00},         {"F2", 0x3C00},          {"F5", 0x3F00},          {"F9", 0x4300},
    {"F10", 0x4400},        {"Shift-F1", 0x5400},    {"Shift-F10", 0x5D00},   {"Ctrl-F1", 0x5E00},
    {"Ctrl-F2", 0x5F00},    {"Ctrl-F6", 0x6300},     {"Ctrl-F10", 0x6700},    {"Alt-F1", 0x6800},
    {"Alt-F10", 0x7100},    {"Alt-A", 0x1E00},       {"Alt-C", 0x2E00},       {"Alt-D", 0x2000},
    {"Alt-E", 0x1200},      {"Alt-H", 0x2300},       {"Alt-M", 0x3200},       {"Alt-O", 0x1800},
    {"Alt-P", 0x1900},      {"Alt-Q", 0x1000},       {"Alt-R", 0x1300},       {"Alt-T", 0x1400},
    {"Alt-V", 0x2F00},      {"Alt-X", 0x2D00},       {"Alt-Z", 0x2C00},       {"Alt-L", 0x2600},
    {"Alt-1", 0x7800},      {"Alt-6", 0x7D00},       {"Alt-9", 0x8000},       {"Alt-0", 0x8100},
    {"Alt-=", 0x8300},      {"Ctrl-A", 1},           {"Ctrl-C", 3},           {"Ctrl-Z", 26},
    {"Ctrl-Left", 0x7300},  {"Ctrl-Right", 0x7400},  {"Ctrl-PgUp", 0x8400},   {"Ctrl-PgDn", 0x7600},
    {"Ctrl-Home", 0x7700},  {"Ctrl-End", 0x7500},    {"Alt-F12", 0x8C00},
};

TEST(KeyNames, EveryNameGivesItsBiosCode) {
    for (const auto& c : name_cases) EXPECT_EQ(host::key_code_of_name(c.name), c.code) << c.name;
}

TEST(KeyNames, AllAlphabetsAndDigitsAreDistinct) {
    // A set drops duplicates, so 26 letters and 10 digits give 36 entries only if no two share a
    // code. An unknown name would add 0, which the last check rules out.
    std::set<std::uint16_t> alt_codes;
    for (char c = 'A'; c <= 'Z'; ++c) {
        // The control codes count from 1, so Ctrl-A is 1 and Ctrl-Z is 26.
        EXPECT_EQ(host::key_code_of_name(std::string("Ctrl-") + c), c - 'A' + 1);
        alt_codes.insert(host::key_code_of_name(std::string("Alt-") + c));
    }
    for (char d = '0'; d <= '9'; ++d) alt_codes.insert(host::key_code_of_name(std::string("Alt-") + d));
    EXPECT_EQ(alt_codes.size(), 36u);
    EXPECT_EQ(alt_codes.count(0), 0u);
}

TEST(KeyNames, UnknownNamesGiveZero) {
    // A name has to match as a whole: trailing characters, a modifier with nothing after it and
    // combinations without a code are all unknown. Zero is the answer for these, so no real key
    // may have that code.
    for (const char* bad : {"", "F0", "F11", "F1x", "Shift-A", "Ctrl-", "Alt-", "Ctrl-1", "Enterr", "Alt-FF", "Shift-Up"})
        EXPECT_EQ(host::key_code_of_name(bad), 0) << bad;
}

// The bytes end at the first zero byte, so a sequence here cannot contain one. A code of 0 means
// that the bytes do not make exactly one known key.
struct sequence_case {
    const char* bytes;
    std::uint16_t code;
};

// Some literals are split because a hex escape takes in every hex digit that follows: "\x1b" "c"
// is Esc and the letter c, while joined they would be a single escape. The modifier number stands
// after the semicolon, so 1;2P is Shift-F1, 0x5400, and 21;2~ is Shift-F10, 0x5D00. Shift-Left has
// no code of its own and gives that of Left.
const sequence_case sequence_cases[] = {
    // function keys, xterm
    {"\x1bOP", 0x3B00}, {"\x1bOQ", 0x3C00}, {"\x1bOR", 0x3D00}, {"\x1bOS", 0x3E00},
    {"\x1b[15~", 0x3F00}, {"\x1b[17~", 0x4000}, {"\x1b[18~", 0x4100}, {"\x1b[19~", 0x4200},
    {"\x1b[20~", 0x4300}, {"\x1b[21~", 0x4400},
    // rxvt and the linux console
    {"\x1b[11~", 0x3B00}, {"\x1b[14~", 0x3E00}, {"\x1b[[A", 0x3B00}, {"\x1b[[E", 0x3F00},
    {"\x1b[25~", 0x5600}, {"\x1b[34~", 0x5D00},
    // modifiers: Shift 2, Alt 3, Ctrl 5
    {"\x1b[1;2P", 0x5400}, {"\x1b[21;2~", 0x5D00}, {"\x1b[15;5~", 0x6200}, {"\x1b[1;5P", 0x5E00},
    {"\x1b[1;3P", 0x6800}, {"\x1b[24;3~", 0x8C00},
    {"\x1b[1;5D", 0x7300}, {"\x1b[1;5C", 0x7400}, {"\x1b[1;5H", 0x7700}, {"\x1b[1;5F", 0x7500},
    {"\x1b[5;5~", 0x8400}, {"\x1b[6;5~", 0x7600}, {"\x1b[1;2D", 0x4B00},
    // no PC code for these combinations
    {"\x1b[1;6P", 0}, {"\x1b[1;5A", 0}, {"\x1b[1;3D", 0},
    // editing and cursor keys
    {"\x1b[A", 0x4800}, {"\x1b[B", 0x5000}, {"\x1b[C", 0x4D00}, {"\x1b[D", 0x4B00},
    {"\x1b[H", 0x4700}, {"\x1b[F", 0x4F00}, {"\x1bOH", 0x4700}, {"\x1bOF", 0x4F00},
    {"\x1b[1~", 0x4700}, {"\x1b[7~", 0x4700}, {"\x1b[4~", 0x4F00}, {"\x1b[8~", 0x4F00},
    {"\x1b[2~", 0x5200}, {"\x1b[3~", 0x5300}, {"\x1b[5~", 0x4900}, {"\x1b[6~", 0x5100},
    {"\x1b[Z", 0x0F00},
    // Alt by Esc
    {"\x1b" "c", 0x2E00}, {"\x1b" "C", 0x2E00}, {"\x1b" "1", 0x7800}, {"\x1b" "0", 0x8100},
    {"\x1b=", 0x8300}, {"\x1bO", 0x1800}, {"\x1b" "!", 0},
    // Esc alone, characters
    {"\x1b", 27}, {"\r", 13}, {"\t", 9}, {"\x7f", 8}, {"\x08", 8}, {"\x03", 3}, {"a", 'a'},
    {"\xc3\xa9", 0x82}, {"\xe2\x96\x92", 0xB1}, {"\xe2\x82\xac", 0},
    // the prefix for keys a terminal swallows
    {"\x1d" "1", 0x3B00}, {"\x1d" "0", 0x4400}, {"\x1ds1", 0x5400}, {"\x1ds0", 0x5D00},
    {"\x1d" "c3", 0x6000}, {"\x1d" "a1", 0x6800}, {"\x1d" "A0", 0x7100}, {"\x1dx", 0},
    // incomplete or garbage
    {"\x1b[", 0}, {"\x1b[1;5", 0}, {"\x1b[99~", 0}, {"\x1b[1;2;3~", 0}, {"\x1d", 0}, {"\x1ds", 0},
    {"\xc3", 0}, {"ab", 0},
};

TEST(KeyDecode, SequencesGiveBiosCodes) {
    // After the byte 0x1d a digit stands for a function key, with 0 for F10, and s, c or a before
    // it adds Shift, Ctrl or Alt: c3 is Ctrl-F3, 0x6000. Esc and O with nothing after them are
    // Alt-O, although the same two bytes also begin F1 to F4.
    for (const auto& c : sequence_cases) {
        std::string printable;
        // Esc is spelled out so that a failure message does not send a control sequence to the
        // terminal that shows it.
        for (char ch : std::string(c.bytes)) printable += (ch == 0x1b) ? std::string("ESC") : std::string(1, ch);
        EXPECT_EQ(host::decode_key_sequence(c.bytes), c.code) << printable;
    }
}

// The reader stops at the first complete key, so "more" must be right:
// waiting on a finished sequence would swallow the next key, stopping
// early would split one key into two.
TEST(KeyDecode, ReaderKnowsWhenASequenceIsComplete) {
    // Some of these are keys already, such as Esc alone or Esc with O. The flag therefore says
    // that a longer key is still possible, not that the bytes so far mean nothing.
    for (const char* partial : {"\x1b", "\x1b[", "\x1b[1", "\x1b[1;", "\x1b[1;5", "\x1bO", "\x1b[[", "\x1d", "\x1ds", "\xe2\x96"})
        EXPECT_TRUE(host::decode_key_bytes(partial).more) << partial;
    // A UTF-8 character is complete only at its last byte: e2 96 above still wants more, and e2 96
    // 92 does not. In the same way the prefix with s waits for its digit, while the prefix with a
    // digit is finished.
    for (const char* done : {"\x1b[A", "\x1b[1;5D", "\x1bOP", "\x1b[[A", "\x1b" "c", "\x1d" "5", "\x1ds5", "a", "\xe2\x96\x92"})
        EXPECT_FALSE(host::decode_key_bytes(done).more) << done;
}

}  // namespace
