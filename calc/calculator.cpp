// calc/calculator: the calculator window, its expression line and total, and the F3 insertion.
#include "calc/calculator.h"

#include "addendum/edit_text.h"
#include "addendum/text_buffer.h"
#include "calc/calculator_texts.h"
#include "calc/expression.h"
#include "console/keyboard.h"
#include "console/numbers.h"
#include "console/screen.h"
#include "console/window.h"
#include "form/model.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace calc {

namespace {

namespace key = console::key;

constexpr int top = 6, left = 13, bottom = 18, right = 66;
constexpr int box_colour = 11, text_colour = 1, total_colour = 8;
constexpr int line_row = 9, line_col = 15, line_length = 50;
constexpr int total_row = 10, total_col = 25, total_width = 10;
// The format byte holds the decimals in its high nibble; past 8 it would
// ask for rounding to tens and more instead.
constexpr int max_decimals = 8;

// One row and no continuation: the continuation width only places the
// margin column (continuation column + width + 5), here at the row's end,
// so that text pushed along by an insert never runs over the frame.
constexpr form::text_layout expression_line = {
    line_length, line_row, line_col, line_length, line_length, line_col, line_length - 5};

// The most digits written after a point anywhere in the text.
int decimals_of(std::string_view text) {
    int most = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '.') continue;
        int n = 0;
        while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            ++n;
            ++i;
        }
        most = std::max(most, n);
    }
    return std::min(most, max_decimals);
}

// Shows the total of the expression and returns it as formatted.
std::string show_total() {
    const std::string_view text(addendum::text_buffer(), static_cast<std::size_t>(addendum::text_length()));
    const int decimals = decimals_of(text);
    const double total = evaluate_expression(text);
    // The number reader's flags from the expression must not put the total
    // into thousands or give it a sign.
    console::number_flags& flags = console::num_flags();
    flags.set_not_clean(false);
    flags.set_sign_seen(false);
    flags.set_k_seen(false);
    const std::string shown = console::format_number(total, total_width, static_cast<std::uint8_t>(decimals << 4), 0);
    console::put_text(total_row, total_col, std::string(total_width, '_'), total_colour);
    console::put_text(total_row, total_col, shown, total_colour);
    return shown;
}

void draw_window() {
    console::draw_box(left, top, right, bottom, detail::calculator_title, box_colour);
    console::set_cursor(line_row, line_col);
    console::draw_underline(line_length);
    for (const detail::placed_text& t : detail::calculator_help) console::put_text(t.row, t.col, t.text, text_colour);
}

// Runs the window until Esc or F3; returns that key and the last total.
std::pair<int, std::string> calculate() {
    const console::scoped_window window(top, left, bottom + 1, right + 1);
    draw_window();
    addendum::SCREEN_CONVERT(expression_line);
    addendum::INIT_TEXT("");
    int last_key = 0;
    for (;;) {
        std::string total = show_total();
        if (last_key == key::esc || last_key == key::f3) return {last_key, std::move(total)};
        addendum::edit_text(addendum::cursor().index, true);
        last_key = console::get_key();
    }
}

}  // namespace

bool run_calculator(int& cursor) {
    const std::string saved(addendum::text_buffer(), static_cast<std::size_t>(addendum::text_length()));
    const auto [last_key, total] = calculate();

    char* buffer = addendum::text_buffer();
    std::memcpy(buffer, saved.c_str(), saved.size() + 1);
    if (last_key != key::f3) return false;

    const std::size_t first = total.find_first_not_of(' ');
    const std::string_view value = first == std::string::npos ? std::string_view() : std::string_view(total).substr(first);
    if (cursor == 0) addendum::empty_text();
    cursor += addendum::insert_string(cursor, value);
    return true;
}

}  // namespace calc
