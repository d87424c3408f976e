// addendum/line_ops: walks and edits over a section's chain of pool lines.
#include "addendum/line_ops.h"

#include "form/addenda_file.h"
#include "form/addenda_pool.h"

namespace addendum {

namespace flag = form::line_flag;

namespace {

// A damaged chain cannot hold more lines than the pool, so every walk is
// bounded by it.
constexpr int max_steps = form::pool_lines;

// The empty check comes first because front() on an empty view is undefined.
bool begins_with_point(int line) {
    const std::string_view t = form::line_text(line);
    return !t.empty() && t.front() == '.';
}

bool empty_or_ruler(int line) { return is_ruler(line) || form::line_text(line).empty(); }

// The first line from `line` on that is neither empty nor a ruler.
int first_filled_from(int line) {
    for (int steps = 0; line >= 0 && steps < max_steps; line = form::line_next(line), ++steps)
        if (!empty_or_ruler(line)) return line;
    return -1;
}

}  // namespace

bool is_ruler(int line) { return (form::line_flags(line) & flag::ruler) != 0; }
bool has_hard_end(int line) { return (form::line_flags(line) & flag::hard_end) != 0; }
bool is_default_text(int line) { return (form::line_flags(line) & flag::default_text) != 0; }

// Passes over rulers, lines beginning with "." and default text until a default line closes with a
// hard end or ends the chain; the answer is then the first filled line after it. A line of any
// other kind met earlier stops the walk, and the search starts again from the top.
int first_text_line(int section) {
    form::load_group(section);
    const int first = form::section_first_line(section);
    int line = first;
    for (int steps = 0; line >= 0 && steps < max_steps; line = form::line_next(line), ++steps) {
        if (is_ruler(line) || begins_with_point(line)) continue;
        if (!is_default_text(line)) break;
        const int next = form::line_next(line);
        // When the default text is the section's last line, next is negative and the search gives
        // -1 at once.
        if (has_hard_end(line) || next < 0) return first_filled_from(next);
    }
    // This second search passes over only rulers and empty lines, so a line beginning with "." can
    // be the answer: the chain ".a", "Hello" gives ".a".
    return first_filled_from(first);
}

int leading_default_line(int section) {
    form::load_group(section);
    int line = form::section_first_line(section);
    for (int steps = 0; line >= 0 && steps < max_steps; line = form::line_next(line), ++steps) {
        if (empty_or_ruler(line) || begins_with_point(line)) continue;
        return is_default_text(line) ? line : -1;
    }
    return -1;
}

int count_print_lines(int section) {
    form::load_group(section);
    // lines counts every non-ruler line, counted keeps its value at the last one with text. The
    // chain "A", ruler, "", "B", "" gives 3: the inner empty line counts, the trailing one does
    // not.
    int lines = 0, counted = 0;
    int line = form::section_first_line(section);
    for (int steps = 0; line >= 0 && steps < max_steps; line = form::line_next(line), ++steps) {
        if (is_ruler(line)) continue;
        ++lines;
        if (!form::line_text(line).empty()) counted = lines;
    }
    return counted;
}

void unlink_line(int section, int line) {
    // Both neighbours are read while the line is still linked; after free_line its links can no
    // longer be relied on.
    const int prev = form::line_prev(line), next = form::line_next(line);
    if (prev >= 0)
        form::set_line_next(prev, next);
    else if (form::section_first_line(section) == line)
        form::set_section_first_line(section, next);
    if (next >= 0) form::set_line_prev(next, prev);
    form::free_line(line);
}

void end_paragraph_before_ruler(int line) {
    const int prev = form::line_prev(line);
    // The flag is added with an or, so the other flags of the line above survive. A ruler above
    // another ruler is left alone.
    if (line >= 0 && prev >= 0 && is_ruler(line) && !is_ruler(prev))
        form::set_line_flags(prev, form::line_flags(prev) | flag::hard_end);
}

int line_index(int section, int line) {
    int at = form::section_first_line(section);
    for (int i = 0; at >= 0 && i < max_steps; at = form::line_next(at), ++i)
        if (at == line) return i;
    return -1;
}

int line_at(int section, int index) {
    int line = form::section_first_line(section);
    // Steps on only while a next line exists, so index 5 in a section of three lines gives the
    // third, and an index of 0 or less gives the first.
    for (int i = 0; i < index && i < max_steps && form::line_next(line) >= 0; ++i) line = form::line_next(line);
    return line;
}

int line_count(int section) {
    int n = 0;
    // n is also the bound of the walk, so a chain that loops is reported as max_steps lines.
    for (int line = form::section_first_line(section); line >= 0 && n < max_steps; line = form::line_next(line)) ++n;
    return n;
}

// Walks back until the line before carries a hard end; the given line's own hard end plays no
// part. A ruler does not stop the walk by itself, which is why the line above one needs its hard
// end set.
int paragraph_start(int line) {
    for (int steps = 0; steps < max_steps; ++steps) {
        const int prev = form::line_prev(line);
        if (prev < 0 || has_hard_end(prev)) return line;
        line = prev;
    }
    return line;
}

}  // namespace addendum
