/*
 * Draws a prompt, reads one key and blanks the row before returning.
 */
#include "console/question.h"

#include "console/keyboard.h"
#include "console/screen.h"

#include <string>

namespace console {

bool ask_abort_retry(std::string_view message, int row) {
    const bool upper_row = row == 23;
    put_text(row, upper_row ? 4 : 0, message, 9);
    const int k = ask_key("AR\r", true);
    put_text(row, upper_row ? 2 : 0, std::string(76, ' '), 11);
    // Anything but A, Enter included, counts as retry.
    return k != 'A';
}

}  // namespace console
