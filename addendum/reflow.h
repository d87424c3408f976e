// addendum/reflow: paragraph re-flow over the pool lines of a section, and the import of a field's text as lines.
#pragma once

#include <string_view>

namespace addendum {

constexpr int usable_width = 77;  // characters a re-flowed line holds
constexpr int cut_length = 78;    // a line that cannot be split is cut here

enum class reflow_extent { line, paragraph };

// Re-flows from the line: pulls words up from the lines after it, splits a
// line longer than the usable width, frees lines that empty out. Stops at
// a hard end, at a ruler and at the section's last line; rulers are never
// re-flowed. Returns the line that now begins with what began the given
// line (a split puts a new line before it), or the line after it when the
// given line was freed.
int reflow(int section, int line, reflow_extent extent);

// The field's text cut into lines of at most 77 characters (a line broken
// at a space or hyphen among its last 21 characters when more follows),
// stored from `line` on with further lines linked after it. Returns how
// many characters went into the section: fewer than the text holds when
// the pool ran out.
int import_text(int section, int line, std::string_view text);

// Where the next import line breaks: the length of the line taken from the
// front of the text.
int import_break(std::string_view text);

}  // namespace addendum
