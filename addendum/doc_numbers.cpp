// Number list editing for the document keys and the viewer.
#include "addendum/doc_numbers.h"

#include "addendum/doc_file.h"

namespace addendum {

namespace {

// Keeps a typed, comma-separated list of numbers as text and turns it into integers on request.
// add tests each character as it comes, so numbers can parse the text without checks of its own.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool number_list::add(char c) {
    if (text_.size() >= number_list_size) return false;
    if (c == ',') {
        text_ += c;
        return true;
    }
    if (!is_digit(c)) return false;
    int current = 0;
    for (std::size_t i = text_.rfind(',') == std::string::npos ? 0 : text_.rfind(',') + 1; i < text_.size(); ++i)
        current = current * 10 + (text_[i] - '0');
    // After "3,51" a 2 makes 512 and is taken, while a 3 makes 513 and is refused.
    if (current * 10 + (c - '0') > doc_max_entries) return false;
    text_ += c;
    return true;
}

bool number_list::remove_last() {
    if (text_.empty()) return false;
    text_.pop_back();
    return true;
}

std::vector<int> number_list::numbers() const {
    std::vector<int> out;
    int value = 0;
    bool in_number = false;
    for (char c : text_) {
        if (c == ',') {
            // The flag decides, not the value: "3,,7" gives 3 and 7, while a typed 0 does count.
            if (in_number) out.push_back(value);
            value = 0;
            in_number = false;
        } else {
            value = value * 10 + (c - '0');
            in_number = true;
        }
    }
    if (in_number) out.push_back(value);
    return out;
}

int number_list::first() const {
    const std::vector<int> n = numbers();
    return n.empty() ? 0 : n.front();
}

}  // namespace addendum
