// addendum/doc_numbers: the list of entry numbers typed after F6 ("3,12,7"), with its limits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace addendum {

constexpr std::size_t number_list_size = 40;

class number_list {
public:
    // A digit or comma; refused when the list is full or the number being
    // typed would exceed 512.
    bool add(char c);
    // Takes the last character back; false when the list is empty.
    bool remove_last();
    void clear() { text_.clear(); }

    std::string_view text() const { return text_; }
    bool empty() const { return text_.empty(); }
    // The numbers in typed order; empty pieces between commas are no numbers.
    std::vector<int> numbers() const;
    // The first number, 0 when none was typed.
    int first() const;

private:
    std::string text_;
};

}  // namespace addendum
