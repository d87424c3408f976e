// addendum/reflow: paragraph re-flow over the pool lines of a section, and the import of a field's text.
#include "addendum/reflow.h"

#include <string>

#include "addendum/line_ops.h"
#include "form/addenda_pool.h"

namespace addendum {

namespace flag = form::line_flag;

namespace {

constexpr int import_window = 21;  // a break is looked for among a full line's last 21 characters

bool breaks(char ch) { return ch == ' ' || ch == '-'; }

// How many characters of `next` move up to a line holding `have`: whole
// words that fit (the space or hyphen after a word goes along), or, on an
// empty line, the front of a word longer than the line.
std::size_t pull_count(const std::string& have, std::string_view next) {
    std::size_t m = 0;
    while (have.size() + m < static_cast<std::size_t>(usable_width) && m < next.size()) ++m;
    if (m == next.size()) return m;
    for (std::size_t k = m + 1; k-- > 0;) {
        if (next[k] == ' ') return k + 1;
        if (next[k] == '-' && k < m) return k + 1;
    }
    return have.empty() ? m : 0;
}

}  // namespace

int reflow(int section, int line, reflow_extent extent) {
    int start = line;
    int at = line;
    bool created = false;
    for (int steps = 0; at >= 0 && !is_ruler(at) && steps < 4 * form::pool_lines; ++steps) {
        std::string text(form::line_text(at));
        if (text.size() > static_cast<std::size_t>(usable_width)) {
            const int fresh = form::alloc_line(section);
            if (fresh < 0) {
                if (text.size() > static_cast<std::size_t>(cut_length)) form::set_line_text(at, text.substr(0, cut_length));
            } else {
                form::link_line_after(section, form::line_prev(at), fresh);
                form::set_line_flags(fresh, form::line_flags(at) & ~flag::hard_end);
                if (at == start) start = fresh;
                at = fresh;
                created = true;
                text.clear();
            }
        }
        const int next = form::line_next(at);
        if (next < 0 || has_hard_end(at) || is_ruler(next)) break;
        if (!text.empty() && !breaks(text.back())) text += ' ';
        std::string rest(form::line_text(next));
        const std::size_t take = pull_count(text, rest);
        text += rest.substr(0, take);
        rest.erase(0, take);
        if (!text.empty() && text.back() == ' ') text.pop_back();
        form::set_line_text(at, text);
        form::set_line_text(next, rest);
        if (rest.empty()) {
            const std::uint8_t hard = form::line_flags(next) & flag::hard_end;
            unlink_line(section, next);
            form::set_line_flags(at, form::line_flags(at) | hard);
            continue;
        }
        if (text.empty() && !created) {
            if (at == start) start = next;
            unlink_line(section, at);
        }
        if (extent == reflow_extent::line) break;
        at = next;
        created = false;
    }
    return start;
}

int import_break(std::string_view text) {
    if (text.size() <= static_cast<std::size_t>(usable_width)) return static_cast<int>(text.size());
    for (int k = usable_width - 1; k >= usable_width - import_window; --k)
        if (breaks(text[static_cast<std::size_t>(k)])) return k + 1;
    return usable_width;
}

int import_text(int section, int line, std::string_view text) {
    int taken = 0;
    int at = line;
    while (!text.empty()) {
        const int n = import_break(text);
        std::string_view piece = text.substr(0, static_cast<std::size_t>(n));
        // A space that ends the piece is the break: it is dropped.
        if (n < static_cast<int>(text.size()) && piece.back() == ' ') piece.remove_suffix(1);
        form::set_line_text(at, piece);
        form::set_line_flags(at, 0);
        form::set_line_spare(at, 0);
        text.remove_prefix(static_cast<std::size_t>(n));
        taken += n;
        if (text.empty()) break;
        const int fresh = form::alloc_line(section);
        if (fresh < 0) break;
        form::link_line_after(section, at, fresh);
        at = fresh;
    }
    return taken;
}

}  // namespace addendum
