// addendum/line_ops: walks and edits over a section's chain of pool lines: text lines, default text, printed lines, unlinking.
#pragma once

#include <string_view>

namespace addendum {

bool is_ruler(int line);
bool has_hard_end(int line);
bool is_default_text(int line);

// The first line holding the section's own text (default text and rulers
// passed over), -1 when it has none.
int first_text_line(int section);
// The default-text line that leads the section (rulers, lines beginning
// with "." and empty lines passed over), -1 when text comes first.
int leading_default_line(int section);
// Non-ruler lines from the top to the last line that holds text.
int count_print_lines(int section);

// Takes the line out of its section's chain and frees it. The section's
// first line moves on when it is the one removed.
void unlink_line(int section, int line);
// Gives the line before `line` the hard end when it is a text line and
// `line` is a ruler: a ruler always ends the paragraph above it.
void end_paragraph_before_ruler(int line);

// Position of the line in its section counted from 0, -1 when it is not in
// the chain; and the line at a position (clamped to the section's lines).
int line_index(int section, int line);
int line_at(int section, int index);
int line_count(int section);

// The first line of the paragraph that holds the line: the section's first
// line or the line after a hard end.
int paragraph_start(int line);

}  // namespace addendum
