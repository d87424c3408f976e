// The shared text buffer: its state, INIT_TEXT and the edits of the text itself.
#include "addendum/text_buffer.h"

#include "addendum/text_state.h"
#include "console/fatal.h"
#include "console/keyboard.h"
#include "host/keys.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace addendum {

namespace detail {
// Holds the one shared text and the edits made to it, all working on a single state object built
// at the first call. The length is not stored but found from the closing NUL, so each edit has to
// carry that NUL along. The index edits change only the buffer: cursor, line table and screen stay
// as they were until the caller redraws. INIT_TEXT does set the cursor and redraw, so
// SCREEN_CONVERT must have built the line table before it.
text_state& state() {
    static text_state s;
    return s;
}
}  // namespace detail

using detail::state;

char* text_buffer() { return state().buf.data(); }
int text_length() { return static_cast<int>(std::strlen(state().buf.data())); }
const text_cursor& cursor() { return state().cur; }
int text_max_length() { return state().max_length; }
int margin_column() { return state().margin; }
int pair_count() { return state().pairs; }
const std::array<line_pair, line_slots>& line_table() { return state().lines; }
bool display_complete() { return state().complete; }
std::array<scrap_mark, 2>& scrap_marks() { return state().marks; }

void INIT_TEXT(const char* text) {
    auto& s = state();
    const std::size_t n = text ? std::strlen(text) : 0;
    // 999 characters and the closing NUL come to 1000, the text_buffer_size.
    if (n > static_cast<std::size_t>(init_text_limit)) console::fatal_exit(2, "INIT_TEXT: String too long");
    if (n) std::memcpy(s.buf.data(), text, n);
    s.buf[n] = 0;
    s.cur = detail::first_row_from(s, 0, true, 0);
    if (!detail::beyond(s, s.cur)) {
        s.high_water = detail::row_id(s.cur);
        // The first row starts at index 0; a wrap on that row never looks back for a break before
        // this index.
        s.first_index[static_cast<std::size_t>(s.high_water)] = 0;
    }
    redraw_text(true);
}

void empty_text() { state().buf[0] = 0; }

bool insert_char(int index, char ch) {
    char* b = text_buffer();
    int len = text_length();
    if (index > max_insert_index || index < 0 || index > len) {
        console::beep();
        return false;
    }
    // A text of 998 becomes 997 here and 998 again after the insert. The index is at most 997, so
    // it still lies within the shortened text.
    if (len > max_insert_index) b[--len] = 0;
    // The count takes in the NUL: inserting at 1 in "abc" moves "bc" and the NUL, three bytes. The
    // ranges overlap, hence memmove.
    std::memmove(b + index + 1, b + index, static_cast<std::size_t>(len - index + 1));
    b[index] = ch;
    return true;
}

bool overtype_char(int index, char ch) {
    // Any index outside the text goes on to insert_char, which appends at the end and refuses the
    // rest with a beep.
    if (index >= 0 && index < text_length()) {
        text_buffer()[index] = ch;
        return true;
    }
    return insert_char(index, ch);
}

bool delete_char(int index) {
    char* b = text_buffer();
    const int len = text_length();
    if (index < 0 || index >= len) return false;
    std::memmove(b + index, b + index + 1, static_cast<std::size_t>(len - index));
    return true;
}

bool delete_before(int index) { return index > 0 && delete_char(index - 1); }

int insert_string(int index, std::string_view s) {
    char* b = text_buffer();
    const int len = text_length();
    if (index < 0 || index > len) return 0;
    // A text of 999 characters makes this -1, which the next check turns into a refusal.
    const int n = std::min(static_cast<int>(s.size()), max_text_length - len);
    if (n <= 0) return 0;
    std::memmove(b + index + n, b + index, static_cast<std::size_t>(len - index + 1));
    std::memcpy(b + index, s.data(), static_cast<std::size_t>(n));
    return n;
}

// The index stays put while the text slides down onto it; the length is read again each round
// because every deletion shortens it. The space itself stays.
void delete_to_space(int index) {
    while (index < text_length() && text_buffer()[index] != ' ') delete_char(index);
}

void delete_spaces(int index) {
    while (index < text_length() && text_buffer()[index] == ' ') delete_char(index);
}

int insert_date(int index) {
    if (index > max_insert_index || index < 0 || index > text_length()) {
        console::beep();
        return 0;
    }
    const host::dos_time t = host::now();
    char year[3];
    // Adding 100 keeps the remainder within 0 to 99 even for a negative year, so two digits and
    // the NUL fit in year.
    std::snprintf(year, sizeof year, "%02d", ((t.year % 100) + 100) % 100);
    char date[16];
    const int n = std::snprintf(date, sizeof date, "%2d/%2d/%2s", t.month, t.day, year);
    // The tail gives way so that the whole date fits.
    char* b = text_buffer();
    // An eight-character date leaves room for 990: a text of 995 with the date at 500 is cut to
    // 990 and ends at 998. The cut never falls before index, which therefore stays a valid place
    // to insert.
    const int room = max_text_length - n;
    if (text_length() > room) b[std::max(room, index)] = 0;
    return insert_string(index, std::string_view(date, static_cast<std::size_t>(n)));
}

}  // namespace addendum
