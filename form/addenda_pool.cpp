// form/addenda_pool: line records laid out byte by byte in the pool image, and their allocation and links.
#include "form/addenda_pool.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "form/addenda_sections.h"
#include "form/bytes.h"

namespace form {

namespace {

// Record layout: previous link, next link, text, flags, spare byte.
constexpr std::size_t prev_at = 0, next_at = 2, text_at = 4, flags_at = 84, spare_at = 85;

// Holds one group's line records and, beside them, the first line of each section of both groups.
// The heads of the resident group refer to this image; those of the other group are indexes into
// its own image. last_allocated starts at 379, so the first search begins at record 0.
struct pool_state {
    std::array<std::uint8_t, pool_bytes> image{};
    std::array<int, addendum_section_count> first{};
    int resident = 0;
    int last_allocated = pool_lines - 1;
    pool_state() {
        first.fill(-1);
        clear();
    }
    // Links need -1 rather than the zero fill, because 0 is the index of a real line. Section
    // heads, resident group and last_allocated are left alone, so a caller that wants them reset
    // must do it separately.
    void clear() {
        image.fill(0);
        for (int n = 0; n < pool_lines; ++n) {
            put_le16(&image[static_cast<std::size_t>(n) * line_bytes + prev_at], -1);
            put_le16(&image[static_cast<std::size_t>(n) * line_bytes + next_at], -1);
        }
    }
};

pool_state& ps() {
    static pool_state s;
    return s;
}

std::uint8_t* record(int line) {
    return &ps().image[static_cast<std::size_t>(std::clamp(line, 0, pool_lines - 1)) * line_bytes];
}

bool valid(int line) { return line >= 0 && line < pool_lines; }

// Line numbers repeat between the two groups, so only heads of the asked group count as taken.
bool first_of_group(int line, int group) {
    for (int s = 0; s < addendum_section_count; ++s)
        if (section_group(s) == group && ps().first[static_cast<std::size_t>(s)] == line) return true;
    return false;
}

// Nothing marks a record as used; it is judged from its links and text. A section's only line,
// while still blank, has both links -1 and no text, so the head check alone keeps it from being
// handed out again. Flags and spare byte do not count.
bool is_free(int line, int group) {
    return line_prev(line) == -1 && line_next(line) == -1 && line_text(line).empty() && !first_of_group(line, group);
}

void empty_record(int line) {
    std::uint8_t* r = record(line);
    put_le16(r + prev_at, -1);
    put_le16(r + next_at, -1);
    // The extra 2 bytes reach the flags at 84 and the spare byte at 85, which follow the 80 bytes
    // of text.
    std::memset(r + text_at, 0, line_text_size + 2);
}

}  // namespace

std::span<std::uint8_t, pool_bytes> pool_image() { return ps().image; }

void clear_pool() { ps().clear(); }

int line_prev(int line) { return valid(line) ? get_le16s(record(line) + prev_at) : -1; }
int line_next(int line) { return valid(line) ? get_le16s(record(line) + next_at) : -1; }
void set_line_prev(int line, int prev) {
    if (valid(line)) put_le16(record(line) + prev_at, prev);
}
void set_line_next(int line, int next) {
    if (valid(line)) put_le16(record(line) + next_at, next);
}

// The view points into the pool image, so a later change to the record or the image changes what
// it shows.
std::string_view line_text(int line) {
    if (!valid(line)) return {};
    const char* text = reinterpret_cast<const char*>(record(line) + text_at);
    return {text, strnlen(text, line_text_size - 1)};
}

void set_line_text(int line, std::string_view text) {
    if (!valid(line)) return;
    std::uint8_t* t = record(line) + text_at;
    const std::size_t n = std::min(text.size(), line_text_size - 1);
    std::memcpy(t, text.data(), n);
    std::memset(t + n, 0, line_text_size - n);
}

std::uint8_t line_flags(int line) { return valid(line) ? record(line)[flags_at] : 0; }
void set_line_flags(int line, std::uint8_t flags) {
    if (valid(line)) record(line)[flags_at] = flags;
}
std::uint8_t line_spare(int line) { return valid(line) ? record(line)[spare_at] : 0; }
void set_line_spare(int line, std::uint8_t spare) {
    if (valid(line)) record(line)[spare_at] = spare;
}

int section_first_line(int section) {
    return section >= 0 && section < addendum_section_count ? ps().first[static_cast<std::size_t>(section)] : -1;
}
void set_section_first_line(int section, int line) {
    if (section >= 0 && section < addendum_section_count) ps().first[static_cast<std::size_t>(section)] = line;
}

int resident_group() { return ps().resident; }
void set_resident_group(int group) { ps().resident = group; }

int alloc_line(int section) {
    const int group = section_group(section);
    pool_state& s = ps();
    for (int i = 1; i <= pool_lines; ++i) {
        // With last_allocated 379, i = 1 gives 380 % 380 = 0; the record allocated last is tried
        // at the end of the round, when i is 380.
        const int line = (s.last_allocated + i) % pool_lines;
        if (!is_free(line, group)) continue;
        empty_record(line);
        s.last_allocated = line;
        return line;
    }
    return -1;
}

void free_line(int line) {
    if (valid(line)) empty_record(line);
}

int free_line_count(int section) {
    const int group = section_group(section);
    int n = 0;
    for (int line = 0; line < pool_lines; ++line) n += is_free(line, group) ? 1 : 0;
    return n;
}

int last_line(int section) {
    int line = section_first_line(section);
    // A damaged chain cannot hold more lines than the pool, so the walk ends.
    for (int steps = 0; valid(line) && line_next(line) != -1 && steps < pool_lines; ++steps) line = line_next(line);
    return valid(line) ? line : -1;
}

void link_line_after(int section, int after, int line) {
    if (!valid(line)) return;
    // The old successor is read before any link changes. Inserting 7 after 3 in the chain 3-5
    // gives 3-7-5: 7 gets the links 3 and 5, 5 points back to 7, and 3 forward to 7.
    const int next = valid(after) ? line_next(after) : section_first_line(section);
    set_line_prev(line, valid(after) ? after : -1);
    set_line_next(line, next);
    if (valid(next)) set_line_prev(next, line);
    if (valid(after))
        set_line_next(after, line);
    else
        set_section_first_line(section, line);
}

void free_section_lines(int section) {
    int line = section_first_line(section);
    set_section_first_line(section, -1);
    for (int steps = 0; valid(line) && steps < pool_lines; ++steps) {
        // Read first, since free_line sets the link to -1.
        const int next = line_next(line);
        free_line(line);
        line = next;
    }
}

}  // namespace form
