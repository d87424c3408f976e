// The key table of edit_text.
#include "addendum/edit_keys.h"

#include <array>

namespace addendum {

namespace {

using a = key_action;

// Maps a key code to what it does in a form field and on an addendum line, one row per key and one
// column per place. edit_text asks key_entry_of for the row of a key that types no character,
// picks the column and carries out the action. Control codes lie below 0x20 and the other keys
// here have their number in the high byte, so 0x13 is Ctrl-S while 0x1300 is Alt-R. The array size
// must follow the rows: too many do not compile, too few leave rows with key 0 and beep.
constexpr std::array<key_entry, 71> key_table = {{
    {0x4B00, a::back, a::back},                    // Left
    {0x13, a::back, a::back},                      // Ctrl-S
    {0x4100, a::back, a::back},                    // F7
    {0x4D00, a::forward, a::forward},              // Right
    {0x04, a::forward, a::forward},                // Ctrl-D
    {0x4200, a::forward, a::forward},              // F8
    {0x4800, a::up, a::exit},                      // Up
    {0x05, a::up, a::exit},                        // Ctrl-E
    {0x3F00, a::up, a::exit},                      // F5
    {0x5000, a::down, a::exit},                    // Down
    {0x18, a::down, a::exit},                      // Ctrl-X
    {0x4300, a::down, a::exit},                    // F9
    {0x7300, a::word_left, a::word_left_or_exit},  // Ctrl-Left
    {0x01, a::word_left, a::word_left_or_exit},    // Ctrl-A
    {0x7400, a::word_right, a::word_right_or_exit},  // Ctrl-Right
    {0x06, a::word_right, a::word_right_or_exit},  // Ctrl-F
    {0x4700, a::home, a::home},                    // Home
    {0x4F00, a::end, a::end},                      // End
    {0x5300, a::del, a::del_then_exit},            // Del
    {0x07, a::del, a::del_then_exit},              // Ctrl-G
    {0x08, a::backspace, a::backspace},            // Backspace
    {0x14, a::delete_word, a::delete_word_then_exit},  // Ctrl-T
    {0x5200, a::toggle_mode, a::toggle_mode},      // Ins
    {0x16, a::toggle_mode, a::toggle_mode},        // Ctrl-V
    {0x19, a::empty, a::exit},                     // Ctrl-Y
    {0x1400, a::date, a::date},                    // Alt-T
    {0x1E00, a::open_addendum, a::ignore},         // Alt-A
    {0x2300, a::help, a::help},                    // Alt-H
    {0x4000, a::documents, a::exit_unless_ruler},  // F6
    {0x5900, a::documents, a::exit_unless_ruler},  // Shift-F6
    {0x6D00, a::documents, a::beep},               // Alt-F6
    {0x02, a::beep, a::exit_unless_ruler},         // Ctrl-B
    {0x0E, a::beep, a::exit_unless_ruler},         // Ctrl-N
    {0x0B, a::beep_twice, a::exit},                // Ctrl-K
    {0x1700, a::beep_twice, a::exit},              // Alt-I
    {0x7500, a::beep_twice, a::exit},              // Ctrl-End
    {0x7600, a::beep_twice, a::exit},              // Ctrl-PgDn
    {0x7700, a::beep_twice, a::exit},              // Ctrl-Home
    {0x8400, a::beep_twice, a::exit},              // Ctrl-PgUp
    {0x2E00, a::exit_unless_no_documents, a::exit_unless_ruler},  // Alt-C
    {0x3200, a::exit_unless_no_documents, a::exit_unless_ruler},  // Alt-M
    {0x0D, a::enter, a::exit},                     // Enter
    {0x09, a::exit, a::exit},                      // Tab
    {0x0F00, a::exit, a::exit},                    // Shift-Tab
    {0x1B, a::exit, a::exit},                      // Esc
    {0x03, a::exit, a::exit},                      // Ctrl-C
    {0x12, a::exit, a::exit},                      // Ctrl-R
    {0x3B00, a::exit, a::exit},                    // F1
    {0x3C00, a::exit, a::exit},                    // F2
    {0x3D00, a::exit, a::exit},                    // F3
    {0x3E00, a::exit, a::exit},                    // F4
    {0x4400, a::exit, a::exit},                    // F10
    {0x4900, a::exit, a::exit},                    // PgUp
    {0x5100, a::exit, a::exit},                    // PgDn
    {0x5400, a::exit, a::exit},                    // Shift-F1
    {0x5D00, a::exit, a::exit},                    // Shift-F10
    {0x5E00, a::exit, a::exit},                    // Ctrl-F1
    {0x5F00, a::exit, a::exit},                    // Ctrl-F2
    {0x6000, a::exit, a::exit},                    // Ctrl-F3
    {0x6100, a::exit, a::exit},                    // Ctrl-F4
    {0x6200, a::exit, a::exit},                    // Ctrl-F5
    {0x6300, a::exit, a::exit},                    // Ctrl-F6
    {0x7800, a::exit, a::exit},                    // Alt-1
    {0x7900, a::exit, a::exit},                    // Alt-2
    {0x7A00, a::exit, a::exit},                    // Alt-3
    {0x1200, a::exit, a::exit},                    // Alt-E
    {0x1300, a::exit, a::exit},                    // Alt-R
    {0x1800, a::exit, a::exit},                    // Alt-O
    {0x2D00, a::exit, a::exit},                    // Alt-X
    {0x2C00, a::exit, a::exit},                    // Alt-Z
    {0x8300, a::exit_unless_no_documents, a::beep},  // Alt-=
}};

// Answers for every code without a row, such as 0x7F, which edit_text does not count as printable.
// Its key of 0 is only a filler, so a caller must read the two actions and not take key for the
// code it asked about.
constexpr key_entry unknown_key{0, a::beep, a::beep};

}  // namespace

// Searches from the top, so the first row wins if a code is entered twice; otherwise the order of
// the rows does not matter. The reference is to a constant that lasts as long as the program, so
// it may be kept.
const key_entry& key_entry_of(int key) {
    // The stored code widens to int before the comparison, so a negative key or one above 0xFFFF
    // matches no row and is not cut down to one that does.
    for (const key_entry& e : key_table)
        if (e.key == key) return e;
    return unknown_key;
}

}  // namespace addendum
