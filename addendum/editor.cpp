// addendum/editor: the window, the line cycle and the commands between lines of the addendum editor.
#include "addendum/editor.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "addendum/edit_text.h"
#include "addendum/line_ops.h"
#include "addendum/reflow.h"
#include "addendum/text_buffer.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/window.h"
#include "form/addenda_file.h"
#include "form/addenda_pool.h"
#include "form/addenda_sections.h"
#include "form/questions.h"
#include "shell/block.h"

namespace addendum {

namespace {

namespace flag = form::line_flag;
namespace key = console::key;

// The rows fit together: 14 + 10 = 24, so the last text row is 23, just above the bottom border.
// Changing one of these numbers means checking the others.
constexpr int top_row = 12, ruler_row = 13, first_row = 14, text_rows = 10, bottom_row = 24;
// Text fills columns 1 to 78 and column 79 holds the right border, where each line's mark is
// drawn.
constexpr int text_col = 1, line_length = 78, margin_col = 79;
constexpr int frame_colour = 3, title_colour = 1, text_colour = 7, blank_colour = 11;
constexpr int mark_colour = 1, attribute_m_colour = 2;
constexpr char bar = static_cast<char>(0xB3), border = static_cast<char>(0xC4);
// Seven columns hold the longer word, "Decimal"; the same width of border characters wipes either
// word away again.
constexpr int indicator_col = 70, indicator_width = 7;

constexpr int ctrl_a = 0x01, ctrl_b = 0x02, ctrl_c = 0x03, ctrl_d = 0x04, ctrl_e = 0x05, ctrl_f = 0x06;
constexpr int ctrl_g = 0x07, ctrl_k = 0x0B, ctrl_n = 0x0E, ctrl_r = 0x12, ctrl_s = 0x13, ctrl_t = 0x14;
constexpr int ctrl_x = 0x18, ctrl_y = 0x19;
using key::ctrl_left, key::ctrl_right, key::ctrl_end, key::ctrl_pgdn, key::ctrl_home, key::ctrl_pgup, key::shift_f6, key::alt_i, key::alt_x;

// The state of one editor run. The line is a pool record while top is a position counted from the
// section's start, so line_index and line_at translate between them, and keep_visible brings them
// back in step before each edit.
struct editor {
    form::field_record* field = nullptr;  // null when opened from the menu
    int section = 0;
    int line = -1;  // the current record
    int col = 0;    // cursor position in the line
    int top = 0;    // position in the section of the line on the first text row
    std::string field_text;  // what the field's edit held, uncut
    // True when the whole field text went into the section, which allows close_into_field to
    // overwrite the field.
    bool imported = false;
};

// The result is a view and not an owned copy, so code that rewrites a line takes a std::string of
// it first.
std::string_view text_of(int line) { return form::line_text(line); }
int length_of(int line) { return static_cast<int>(form::line_text(line).size()); }

void add_flags(int line, std::uint8_t bits) { form::set_line_flags(line, form::line_flags(line) | bits); }
void drop_flags(int line, std::uint8_t bits) {
    form::set_line_flags(line, static_cast<std::uint8_t>(form::line_flags(line) & ~bits));
}

// --- Display ---------------------------------------------------------------------

std::string ruler_in_effect(int line) {
    // The search starts at the line before, so a ruler line gets the ruler above it and not
    // itself. The step count ends the walk even if the links run in a circle.
    for (int at = form::line_prev(line), steps = 0; at >= 0 && steps < form::pool_lines;
         at = form::line_prev(at), ++steps)
        if (is_ruler(at)) {
            std::string r(text_of(at));
            r.resize(line_length, ruler_filler);
            return r;
        }
    // With no ruler above, the result is all filler, and next_tab_stop then finds no stop.
    return std::string(line_length, ruler_filler);
}

// The ruler flag wins over the others. Otherwise hard_end alone gives '<', attribute_c alone '+',
// both together '*', and neither the plain bar. attribute_m changes just the colour, so it can be
// seen along with any of these four.
void draw_mark(int row, int line) {
    const std::uint8_t f = form::line_flags(line);
    const bool m = (f & flag::attribute_m) != 0;
    char ch = bar;
    int colour = m ? attribute_m_colour : frame_colour;
    if (f & flag::ruler) {
        ch = ruler_filler;
        colour = mark_colour;
    } else if (f & (flag::hard_end | flag::attribute_c)) {
        ch = (f & flag::attribute_c) ? ((f & flag::hard_end) ? '*' : '+') : '<';
        colour = m ? attribute_m_colour : mark_colour;
    }
    console::put_char_at(row, margin_col, ch, colour);
}

// One text row: the line's text, the rest blanked, its margin mark.
void draw_row(int row, int line) {
    // Rows below the section's last line come here with -1 and are blanked, which wipes what a
    // longer display left there.
    if (line < 0) {
        console::put_text(row, text_col, std::string(line_length, ' '), blank_colour);
        console::put_char_at(row, margin_col, bar, frame_colour);
        return;
    }
    // Cutting to 78 keeps the unsigned subtraction for the blank part from wrapping round when a
    // record holds a longer text.
    const std::string_view t = text_of(line).substr(0, line_length);
    console::put_text(row, text_col, t, text_colour);
    console::put_text(row, text_col + static_cast<int>(t.size()), std::string(line_length - t.size(), ' '),
                      blank_colour);
    draw_mark(row, line);
}

// Once the links run out, the line stays negative and the remaining rows are drawn blank.
void draw_rows(const editor& e) {
    int line = line_at(e.section, e.top);
    for (int r = 0; r < text_rows; ++r) {
        draw_row(first_row + r, line);
        if (line >= 0) line = form::line_next(line);
    }
}

// The line cycle redraws the rows, the ruler and the line count but not this frame, so dispatch
// calls it again after F2.
void draw_chrome() {
    console::draw_box(0, top_row, margin_col, bottom_row, "", blank_colour);
    console::put_text(top_row, 34, " ADDENDUM ", title_colour);
    console::put_text(bottom_row, 26, " <F3>,<ESC> RETURN TO FORM ", title_colour);
}

void show_remaining(const editor& e) {
    console::print_at(top_row, 54, title_colour, "Remaining Lines: %3d", remaining_lines(e.section));
}

// Keeps the current line on one of the ten text rows.
void keep_visible(editor& e) {
    // A line not found counts as position 0. With top 0 and the current line at position 10, top
    // becomes 10 - 10 + 1 = 1 and the line lands on the last text row.
    const int at = std::max(0, line_index(e.section, e.line));
    if (at < e.top) e.top = at;
    if (at >= e.top + text_rows) e.top = at - text_rows + 1;
}

// Gives a row from 14 to 23 provided keep_visible has run since the line or top last changed.
int cursor_row(const editor& e) { return first_row + line_index(e.section, e.line) - e.top; }

// The display ends with the line.
void show_ending_with(editor& e, int line) {
    // In a section of 25 lines the last position is 24, so top becomes 15 and positions 15 to 24
    // fill the ten rows. A line among the first ten gives top 0.
    e.top = std::max(0, line_index(e.section, line) - text_rows + 1);
}

// --- Lines -----------------------------------------------------------------------

void reflow_paragraph(editor& e) {
    // A ruler holds tab stops and not words, so it is left as it stands.
    if (is_ruler(e.line)) return;
    // The re-flow returns the record to go on with, which need not be the one passed in; the old
    // number must not be used after it.
    e.line = reflow(e.section, e.line, reflow_extent::paragraph);
    e.col = std::min(e.col, length_of(e.line));
}

// After a re-flow of a line that held `before` with the cursor at e.col:
// when the cursor's characters moved on to the next line, the cursor goes
// with them (the break space that was removed not counted).
void follow_cursor(editor& e, const std::string& before) {
    const int len = length_of(e.line);
    const int next = form::line_next(e.line);
    // The cursor's characters are still on this line, or there is no next line to follow them to.
    if (e.col <= len || next < 0) {
        e.col = std::min(e.col, len);
        return;
    }
    // With the cursor at 78 and the line cut to 70 characters at a space, the cursor goes to 78 -
    // 70 - 1 = 7 on the next line. Without the skip it would stand one character too far right.
    const int skip = len < static_cast<int>(before.size()) && before[static_cast<std::size_t>(len)] == ' ' ? 1 : 0;
    e.line = next;
    e.col = std::clamp(e.col - len - skip, 0, length_of(next));
}

// Enter on a text line moves the text from the cursor on into a new line below. A ruler is not
// split: it gets an empty line above or below instead.
void split_line(editor& e) {
    const int line = e.line;
    if (is_ruler(line)) {
        const int fresh = form::alloc_line(e.section);
        if (fresh < 0) return;
        // At the ruler's start the empty line goes above it and the cursor stays on the ruler. The
        // hard end keeps the rule that a paragraph ends before a ruler.
        if (e.col == 0) {
            form::link_line_after(e.section, form::line_prev(line), fresh);
            form::set_line_flags(fresh, flag::hard_end);
            return;
        }
        form::link_line_after(e.section, line, fresh);
        if (is_ruler(form::line_next(fresh))) form::set_line_flags(fresh, flag::hard_end);
        e.line = fresh;
        e.col = 0;
        return;
    }
    const int fresh = form::alloc_line(e.section);
    // With no free line the command stops before anything is changed, so the text stays whole.
    if (fresh < 0) return;
    const std::string text(text_of(line));
    const std::size_t at = std::min(static_cast<std::size_t>(e.col), text.size());
    std::uint8_t flags = form::line_flags(line);
    // A line opened at the end of the text starts without the two attributes. In the middle of the
    // text the rest keeps them.
    if (at >= text.size()) flags &= static_cast<std::uint8_t>(~(flag::attribute_m | flag::attribute_c));
    form::set_line_flags(fresh, flags);
    form::set_line_text(fresh, text.substr(at));
    form::set_line_text(line, text.substr(0, at));
    // The new line took over the old flags before this, so an earlier hard end still closes the
    // second half. "ABCDEF" split at 3 gives "ABC" with a hard end and "DEF" with the flags the
    // line had.
    add_flags(line, flag::hard_end);
    form::link_line_after(e.section, line, fresh);
    e.line = fresh;
    e.col = 0;
}

// At the end of a line, or on an empty one, dropping the hard end joins the paragraph to the next,
// and the re-flow then treats both as one. Before a ruler the hard end stays, since text must not
// flow across it.
void delete_then_reflow(editor& e) {
    if (is_ruler(e.line)) return;
    const int next = form::line_next(e.line);
    if ((length_of(e.line) == 0 || e.col >= length_of(e.line)) && next >= 0 && !is_ruler(next))
        drop_flags(e.line, flag::hard_end);
    reflow_paragraph(e);
}

void delete_line(editor& e) {
    const int next = form::line_next(e.line);
    if (next < 0) {
        // The last line is emptied and not unlinked, so the section keeps at least one line.
        // Dropping the ruler flag too turns a ruler into an ordinary text line.
        form::set_line_text(e.line, "");
        drop_flags(e.line, flag::hard_end | flag::attribute_m | flag::attribute_c | flag::ruler);
    } else {
        unlink_line(e.section, e.line);
        e.line = next;
        // The line that now stands before next may have run on into the deleted one, so the
        // paragraph end before a ruler is set up again.
        end_paragraph_before_ruler(next);
    }
    e.col = 0;
}

void insert_ruler(editor& e) {
    const int fresh = form::alloc_line(e.section);
    if (fresh < 0) {
        console::beep();
        return;
    }
    // The new ruler starts as a full-width copy of the stops already in force, so the user changes
    // those and need not type them all again.
    form::set_line_text(fresh, ruler_in_effect(e.line));
    form::set_line_flags(fresh, flag::ruler);
    // The ruler goes above the current line, so that line and the text after it come under the new
    // stops.
    form::link_line_after(e.section, form::line_prev(e.line), fresh);
    end_paragraph_before_ruler(fresh);
    e.line = fresh;
    e.col = 0;
}

void toggle_attribute(editor& e, std::uint8_t bit) {
    // The current line's flag decides for the whole paragraph, so a paragraph with mixed flags
    // comes out uniform.
    const bool clear = (form::line_flags(e.line) & bit) != 0;
    for (int line = paragraph_start(e.line), steps = 0; line >= 0 && steps < form::pool_lines;
         line = form::line_next(line), ++steps) {
        if (clear)
            drop_flags(line, bit);
        else
            add_flags(line, bit);
        if (has_hard_end(line)) break;
    }
}

// --- Tabs ------------------------------------------------------------------------

bool printable(int k) { return k >= 0x20 && k <= 0xFF && k != 0x7F; }

void show_indicator(bool decimal) {
    console::put_text(bottom_row, indicator_col, decimal ? "Decimal" : "Right", title_colour);
}

// Typing at a right or decimal stop: each character takes a space from the
// left of the aligned text and goes in just before the stop. Any other key
// ends the alignment and is handed back.
void align_at_stop(editor& e, bool decimal) {
    // Changes are made in this copy, and the record is written once, when the alignment ends. The
    // text must reach at least to the stop, which next_tab_stop sees to by padding it with spaces.
    std::string text(text_of(e.line));
    const int stop = e.col;
    const int row = cursor_row(e);
    int count = 0;
    for (;;) {
        console::put_text(row, text_col, text, text_colour);
        console::set_cursor(row, text_col + stop);
        const int k = console::get_key();
        // The decimal point falls through to push_key, so edit_text gets it as an ordinary
        // character at the stop.
        if (printable(k) && !(decimal && k == '.')) {
            // With the stop at 10, the first character replaces the space at 9. For the second,
            // left is 8: that space goes, the first character slides to 8 and the new one takes 9.
            // The length and the text from the stop on do not change. When no space is left, the
            // character is handed back.
            const int left = stop - count - 1;
            if (left >= 0 && text[static_cast<std::size_t>(left)] == ' ') {
                text.erase(static_cast<std::size_t>(left), 1);
                text.insert(static_cast<std::size_t>(stop - 1), 1, static_cast<char>(k));
                ++count;
                show_indicator(decimal);
                continue;
            }
        } else if (k == key::backspace && count > 0) {
            // The reverse of typing: the character before the stop goes and a space comes in at
            // the left end, which keeps the text after the stop in place. When count is back at 0,
            // another backspace is handed back.
            text.erase(static_cast<std::size_t>(stop - 1), 1);
            text.insert(static_cast<std::size_t>(stop - count), 1, ' ');
            if (--count == 0)
                console::put_text(bottom_row, indicator_col, std::string(indicator_width, border), frame_colour);
            continue;
        }
        console::push_key(k);
        break;
    }
    if (count > 0) console::put_text(bottom_row, indicator_col, std::string(indicator_width, border), frame_colour);
    form::set_line_text(e.line, text);
}

void next_tab_stop(editor& e) {
    if (is_ruler(e.line)) return;
    const std::string ruler = ruler_in_effect(e.line);
    // The search begins one past the cursor, so Tab on a stop goes on to the next one. When none
    // is left, the key does nothing.
    std::size_t stop = static_cast<std::size_t>(e.col) + 1;
    while (stop < ruler.size() && ruler[stop] == ruler_filler) ++stop;
    if (stop >= ruler.size()) return;
    std::string text(text_of(e.line));
    const std::size_t at = std::min(static_cast<std::size_t>(e.col), text.size());
    // From column 4 to a stop at 10, six spaces go in at the cursor and push the rest of the line
    // right.
    const std::size_t spaces = stop - at;
    if (text.size() + spaces >= form::line_text_size) {
        console::beep();  // the record holds no more
        return;
    }
    text.insert(at, spaces, ' ');
    form::set_line_text(e.line, text);
    e.col = static_cast<int>(stop);
    // The line has grown past the usable width, so it is re-flowed and the cursor follows its
    // text. Alignment is skipped, as the stop's column may no longer be on this line.
    if (text.size() > static_cast<std::size_t>(usable_width)) {
        e.line = reflow(e.section, e.line, reflow_extent::line);
        follow_cursor(e, text);
        return;
    }
    // Stops count in either case. Only R and D start the alignment; at any other stop the cursor
    // just stays there.
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(ruler[stop])));
    if (kind == 'R' || kind == 'D') align_at_stop(e, kind == 'D');
}

// --- Moving ----------------------------------------------------------------------

void go_to(editor& e, int line, int col) {
    // The column is cut to the new line's length, so callers may pass a larger one to mean the end
    // of the line.
    e.line = line;
    e.col = std::clamp(col, 0, length_of(line));
}

void move_lines(editor& e, int count) {
    const int at = line_index(e.section, e.line);
    const int last = line_count(e.section) - 1;
    // Line and top move by the same count, so the cursor keeps its screen row unless an end is
    // reached. With top 5 and position 8, Page Down gives 15 and 18.
    const int to = std::clamp(at + count, 0, last);
    e.top = std::clamp(e.top + count, 0, std::max(0, last));
    go_to(e, line_at(e.section, to), e.col);
}

void next_paragraph(editor& e) {
    for (int line = e.line, steps = 0; line >= 0 && steps < form::pool_lines; line = form::line_next(line), ++steps)
        if (has_hard_end(line)) {
            // If the paragraph is the section's last, the cursor stays where it is.
            if (form::line_next(line) >= 0) go_to(e, form::line_next(line), 0);
            return;
        }
}

void previous_paragraph(editor& e) {
    int start = paragraph_start(e.line);
    // Inside a paragraph the cursor goes to its start; already there, it goes to the start of the
    // one before.
    if (start == e.line && e.col == 0 && form::line_prev(start) >= 0) start = paragraph_start(form::line_prev(start));
    go_to(e, start, 0);
}

// Keys that re-flow the paragraph before dispatch acts on them. The delete keys are not here
// because delete_then_reflow must first settle the hard end.
bool leaves_line(int k) {
    switch (k) {
    case key::up: case ctrl_e: case key::f5: case key::down: case ctrl_x: case key::f9:
    case key::pgup: case ctrl_r: case key::pgdn: case ctrl_c: case ctrl_b:
    case ctrl_home: case ctrl_end: case ctrl_pgup: case ctrl_pgdn:
        return true;
    default: return false;
    }
}

// --- Opening and closing -----------------------------------------------------------

std::string reference() {
    // The upper-case form follows a shell setting that may differ from when the field was filled,
    // so the reference is recognised with equals_nocase.
    std::string ref = reference_text;
    if (shell::block_byte(shell::off::upper_case))
        for (char& c : ref) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return ref;
}

bool equals_nocase(std::string_view a, std::string_view b) {
    // The sizes are compared first because this form of std::equal would otherwise read past a
    // shorter b. The casts are needed since toupper is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The text is cut to the field's length, and the end mark goes after it, so value must have room
// for length + 1 bytes.
void store_field(form::field_record& f, std::string_view text) {
    const std::size_t n = std::min<std::size_t>(text.size(), f.length);
    std::memcpy(f.value, text.data(), n);
    f.value[n] = '\0';
}

bool ask_import() {
    // With this shell byte set, the import goes ahead without the question.
    if (shell::block_byte(shell::off::skip_import_question)) return true;
    console::put_text(bottom_row, 1, "Import Addendum Field?", 9);
    console::set_cursor(bottom_row, 24);
    return console::ask_key("YN", true) == 'Y';
}

// The section's own text goes back into the field, or the field keeps (or
// drops) its reference to the section.
void close_into_field(editor& e) {
    form::field_record& f = *e.field;
    const std::string ref = reference();
    const int first_text = first_text_line(e.section);
    int chars = 0, lines = 0;
    for (int line = first_text, steps = 0; line >= 0 && steps < form::pool_lines; line = form::line_next(line), ++steps)
        if (!is_ruler(line)) {
            // Rulers are not counted, as they are not copied into the field either.
            chars += length_of(line);
            ++lines;
        }
    const std::string_view value(f.value);
    // The field may be overwritten if its text was imported, it is empty or it holds the
    // reference. Any other text in it is the user's own and stays.
    const bool is_reference =
        first_text >= 0 && (e.imported || value.empty() || equals_nocase(value, reference_text));
    // Each line may cost one joining space, so chars + lines is an upper bound on the joined
    // length. Three lines of 20 characters count as 63 and join to at most 62, so store_field cuts
    // nothing off.
    if (chars > 0 && is_reference && chars + lines < f.length && ask_import()) {
        std::string joined;
        const int first = form::section_first_line(e.section);
        for (int line = first_text, steps = 0; line >= 0 && steps < form::pool_lines; ++steps) {
            // The link is read before the record is emptied or freed, since the walk needs it
            // afterwards.
            const int next = form::line_next(line);
            if (!is_ruler(line)) {
                if (!joined.empty() && joined.back() != ' ') joined += ' ';
                joined += text_of(line);
            }
            // The section's first record is emptied and kept, so the section still has a line to
            // start from.
            if (line == first) {
                form::set_line_text(line, "");
                form::set_line_flags(line, 0);
                form::set_line_next(line, -1);
            } else {
                // When default lines stand before the text, the chain is cut behind them once, at
                // the first text line. The records after that are freed one by one.
                if (line == first_text) form::set_line_next(form::line_prev(line), -1);
                form::free_line(line);
            }
            line = next;
        }
        // With default lines kept, an empty line is added behind them, because import_field takes
        // text only when the last line is empty.
        if (leading_default_line(e.section) >= 0) {
            const int fresh = form::alloc_line(e.section);
            if (fresh >= 0) form::link_line_after(e.section, form::last_line(e.section), fresh);
        }
        store_field(f, joined);
        return;
    }
    // The text was too long for the field or the user declined, so the field points to the section
    // instead. If the section has no text left, an old reference is removed.
    if (is_reference && chars > 0)
        store_field(f, std::string_view(ref).substr(0, f.length));
    else if (equals_nocase(value, reference_text) && first_text < 0)
        store_field(f, "");
}

// The field's text into the section's last line and on, when the section
// holds no text of its own yet. The whole text of the field's edit goes
// in, so a character that overflowed a full field is not cut off with the
// field's length.
void import_field(editor& e) {
    const std::string& text = e.field_text;
    const int last = form::last_line(e.section);
    // Nothing is imported over existing text, nor into a last line that already holds something.
    if (text.empty() || first_text_line(e.section) != -1 || !text_of(last).empty()) return;
    // Text that did not fit the pool stays in the field: the field is then
    // no reference, so closing never replaces it.
    e.imported = import_text(e.section, last, text) == static_cast<int>(text.size());
}

// --- The line cycle ----------------------------------------------------------------

form::text_layout edit_line(int row) {
    // One screen row of 78 characters, given to SCREEN_CONVERT in place of the field's layout.
    return {line_length, static_cast<std::uint8_t>(row), text_col, line_length, line_length, text_col, line_length};
}

// Edits the current line; false when edit_text came back with the line full.
bool edit_current(editor& e) {
    if (e.line == form::section_first_line(e.section) && length_of(e.line) > usable_width)
        e.line = reflow(e.section, e.line, reflow_extent::line);
    // This must come before the rows are drawn and cursor_row is taken, as both depend on top.
    keep_visible(e);
    show_remaining(e);
    console::put_text(ruler_row, text_col, ruler_in_effect(e.line), frame_colour);
    draw_rows(e);
    const int row = cursor_row(e);
    const bool ruler = is_ruler(e.line);
    SCREEN_CONVERT(edit_line(row));
    // The copy gives INIT_TEXT a terminated string, which a view does not promise.
    const std::string text(text_of(e.line));
    INIT_TEXT(text.c_str());
    addendum_mode().ruler = ruler;
    draw_row(row, e.line);
    // Stops are overtyped whatever the mode, so a ruler keeps its length.
    const bool insert = insert_mode();
    if (ruler) set_insert_mode(false);
    edit_text(e.col, false);
    // Insert mode is shared with the other fields, so the user's setting is put back after the
    // ruler.
    if (ruler) set_insert_mode(insert);
    std::string edited(text_buffer(), static_cast<std::size_t>(text_length()));
    // Deleting on a ruler can still shorten it, so it is filled out again to 78.
    if (ruler) edited.resize(line_length, ruler_filler);
    form::set_line_text(e.line, edited);
    e.col = cursor().index;
    if (!addendum_mode().line_full) return true;
    // The line is full and no key was pushed back. The text is re-flowed, the cursor follows it,
    // and false tells the loop to edit again without reading a key.
    e.line = reflow(e.section, e.line, reflow_extent::paragraph);
    follow_cursor(e, edited);
    return false;
}

enum class next_step { go_on, close };

// A command whose code is not installed yet beeps and changes nothing.
template <class hook, class... args>
void call_or_beep(const hook& h, args... a) {
    // The hooks have no defaults, and an empty std::function tests as false here; calling it would
    // throw.
    if (h)
        h(a...);
    else
        console::beep();
}

// Carries out the key that ended the line's edit. The edited text is already in the record, so
// commands work on the pool alone.
next_step dispatch(editor& e, int k) {
    // The re-flow can change the current line and its neighbours, so it comes before any move that
    // follows the links.
    if (leaves_line(k)) reflow_paragraph(e);
    switch (k) {
    case key::enter: split_line(e); break;
    case key::up: case ctrl_e: case key::f5:
        // On the first line, Up goes to the line's start; on the last, Down goes to its end.
        if (form::line_prev(e.line) < 0)
            e.col = 0;
        else
            go_to(e, form::line_prev(e.line), e.col);
        break;
    case key::down: case ctrl_x: case key::f9:
        if (form::line_next(e.line) < 0)
            e.col = length_of(e.line);
        else
            go_to(e, form::line_next(e.line), e.col);
        break;
    case key::left: case ctrl_s: case key::f7: case ctrl_a: case ctrl_left:
        // The column 78 is cut by go_to, so the cursor lands at the end of the line above.
        if (form::line_prev(e.line) >= 0) go_to(e, form::line_prev(e.line), line_length);
        break;
    case key::right: case ctrl_d: case key::f8: case ctrl_f: case ctrl_right:
        if (form::line_next(e.line) >= 0) go_to(e, form::line_next(e.line), 0);
        break;
    case key::pgup: case ctrl_r: move_lines(e, -text_rows); break;
    case key::pgdn: case ctrl_c: move_lines(e, text_rows); break;
    case ctrl_home:
        e.top = 0;
        go_to(e, form::section_first_line(e.section), 0);
        break;
    case ctrl_end:
        go_to(e, form::last_line(e.section), 0);
        show_ending_with(e, e.line);
        break;
    case ctrl_pgup: previous_paragraph(e); break;
    case ctrl_pgdn: next_paragraph(e); break;
    case key::del: case ctrl_g: case ctrl_t: delete_then_reflow(e); break;
    case ctrl_b: break;  // the re-flow above is the command
    case ctrl_y: delete_line(e); break;
    case key::tab: next_tab_stop(e); break;
    case alt_i: insert_ruler(e); break;
    case key::alt_c: toggle_attribute(e, flag::attribute_c); break;
    case key::alt_m: toggle_attribute(e, flag::attribute_m); break;
    case ctrl_k: call_or_beep(editor_commands().block_command, e.section, e.line, e.col); break;
    case key::f6: case shift_f6:  // edit_text refuses them on a ruler line
        call_or_beep(editor_commands().documents, e.section, e.line, e.col, k);
        break;
    case alt_x: call_or_beep(editor_commands().extract, e.section); break;
    case key::f2:
        form::save_report_now();
        draw_chrome();
        break;
    case key::alt_z:
        if (form::ask_zap(form::zap_where::addendum)) {
            // The section's lines have been replaced, so the old line number is dropped and
            // editing starts again at the top.
            form::fill_from_defaults(e.section, false);
            e.top = 0;
            go_to(e, form::section_first_line(e.section), 0);
        }
        break;
    case key::esc: case key::f3: return next_step::close;
    case ctrl_n: break;
    default: console::beep(); break;
    }
    // A zap, an extract or a block command may have freed the current line;
    // a section never has zero lines while it is edited.
    if (e.line < 0 || line_index(e.section, e.line) < 0) {
        const int first = form::section_first_line(e.section);
        e.line = first >= 0 ? first : form::alloc_line(e.section);
        if (first < 0) form::link_line_after(e.section, -1, e.line);
        e.col = 0;
        e.top = 0;
    }
    return next_step::go_on;
}

}  // namespace

editor_hooks& editor_commands() {
    // One shared set of hooks, made on the first call; commands are installed by assigning to the
    // members.
    static editor_hooks hooks;
    return hooks;
}

int remaining_lines(int section) {
    form::load_group(section);
    const int group = form::section_group(section);
    int lone_empty = 0;
    for (int s = 0; s < form::addendum_section_count; ++s) {
        if (form::section_group(s) != group) continue;
        const int first = form::section_first_line(s);
        // With 50 free lines and two sections of the group that hold one empty line each, the
        // result is 48.
        if (first >= 0 && form::line_next(first) < 0 && form::line_text(first).empty()) ++lone_empty;
    }
    return form::free_line_count(section) - lone_empty;
}

void open_addendum(form::field_record* field, int section, bool from_menu, int start_line) {
    if (section < 0 || section >= form::addendum_section_count) return;
    editor e;
    e.section = section;
    // Without a field that can be written to, this stays null, and the import, the closing step
    // and the final set-up are all skipped.
    e.field = from_menu || !field || !field->value ? nullptr : field;
    form::load_group(section);
    // The line cycle needs a current line, so an empty section gets one here; the next test
    // catches the case where none could be had.
    if (form::section_first_line(section) < 0) form::link_line_after(section, -1, form::alloc_line(section));
    if (form::section_first_line(section) < 0) {
        console::beep();  // not even one line left in the pool
        return;
    }
    if (e.field) {
        // The text is saved now because editing the section's lines uses the same text buffer.
        e.field_text.assign(text_buffer(), static_cast<std::size_t>(text_length()));
        store_field(*e.field, e.field_text);
        clear_text_field();
    }
    // The field's edit_text may still be running below this call and shares this mode, so it is
    // restored once the loop ends.
    const addendum_line_mode outer_mode = addendum_mode();
    {
        // The window lasts to the end of this block, so the import question in close_into_field
        // still appears on its bottom row.
        console::scoped_window window(top_row, 0, bottom_row, margin_col);
        draw_chrome();
        if (e.field) import_field(e);
        // A start line that is not in this section is treated like -1.
        if (start_line >= 0 && line_index(section, start_line) >= 0) {
            e.line = start_line;
            e.top = line_index(section, start_line);
        } else {
            e.line = form::last_line(section);
            e.col = length_of(e.line);
            show_ending_with(e, e.line);
        }
        addendum_mode() = {};
        addendum_mode().active = true;
        for (;;) {
            // After a full line there is no key waiting, so get_key must not be called.
            if (!edit_current(e)) continue;
            if (dispatch(e, console::get_key()) == next_step::close) break;
        }
        addendum_mode() = outer_mode;
        if (e.field) close_into_field(e);
    }
    if (e.field) {
        // The line edits replaced both the layout and the buffer, so the field's own are set up
        // again, with the value close_into_field left.
        SCREEN_CONVERT(form::layout_of(*e.field));
        INIT_TEXT(e.field->value);
    }
}

}  // namespace addendum
