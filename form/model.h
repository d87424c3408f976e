// form/model: the record types of the form (sections, pages, labels, fields, text layouts) and the current section.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace form {

// Field types: the low nibble of a field record's type byte.
namespace ftype {
constexpr int text = 0;             // free text, left aligned
constexpr int check = 1;            // single mark
constexpr int choice = 2;           // head of a one-of-N choice group
constexpr int choice_comment = 3;   // choice head whose value may hold a typed comment
constexpr int option = 4;           // a further choice of the group above it
constexpr int number = 5;
constexpr int computed_number = 6;  // not edited, skipped by the cursor
constexpr int computed_text = 7;    // not edited, skipped by the cursor
constexpr int choice_plain = 8;     // choice head without custom or multiple marks
constexpr int adjust = 9;           // market grid adjustment amount
constexpr int code = 10;
constexpr int single_choice = 12;   // allowed keys from the accelerator list
constexpr int rtext = 13;           // text right aligned when the field is left
constexpr int hidden = 15;          // empty slot: not drawn, skipped by the cursor
}  // namespace ftype

struct label {
    std::uint8_t row;
    std::uint8_t column;
    const char* text;
    std::uint8_t colour;
};

struct field_record {
    std::uint8_t prompt_row;
    std::uint8_t prompt_column;
    const char* prompt;      // "" for none
    std::uint8_t type;       // low nibble field type, high nibble zero-text index
    std::uint8_t row;
    std::uint8_t column;
    std::uint16_t length;
    std::uint8_t colour;     // low nibble colour number, high nibble decimals
    std::uint8_t extra;      // choice heads: accelerator list; text types: text layout record
    char* value = nullptr;   // length + 1 bytes owned by the screen store while the screen is loaded
};

inline int field_type(const field_record& f) { return f.type & 0x0F; }
inline int zero_text_index(const field_record& f) { return f.type >> 4; }
inline int value_colour(const field_record& f) { return f.colour & 0x0F; }
inline int decimals(const field_record& f) { return f.colour >> 4; }
bool is_choice_head(const field_record& f);  // types 2, 3, 8, 12
bool is_text_type(const field_record& f);    // types 0, 5, 9, 10, 13: laid out by a text layout record
bool cursor_skips(const field_record& f);    // types 4, 6, 7, 15

// Input of SCREEN_CONVERT: how a text field's characters spread over screen rows.
struct text_layout {
    std::uint16_t max_length;
    std::uint8_t first_row;
    std::uint8_t first_column;
    std::uint16_t first_line_length;
    std::uint16_t upper_row_length;
    std::uint8_t continuation_column;
    std::uint16_t continuation_width;
};

// Shared by every page; record 0 is the single-line work record.
extern const std::array<text_layout, 40> text_layouts;

// The field's own record, or for extra 0 the single-line record filled from
// the field's length, row and column.
text_layout layout_of(const field_record& f);

struct page_entry {
    char letter;                         // screen letter
    std::span<const label> labels;
    std::span<field_record> fields;      // pages of a shared layout point at the same list
    std::array<std::uint8_t, 4> window;  // frame {top, left, bottom, right}; all zero: no frame
    std::span<const text_layout> layouts;
};

struct section {
    std::string_view screen_letters;  // in page order
    std::string_view extra_screens;   // reached only from the section menu
    std::string_view linked_screens;  // restricted navigation moves between these
    std::span<const page_entry> pages;
    char letter;
};

inline constexpr std::string_view section_letters = "AB";
extern const std::array<section, 2> form_sections;

// The keys that pick choice 1, 2, ... of a group whose head has that extra.
extern const std::array<std::string_view, 15> accelerator_lists;

// 1-based position of key in list, 0 when absent (also for codes above 255 and 0).
int in_list(int key, std::string_view list);

// The current section: its screen letters, page table and letter.
void select_section(int index);
int current_section_index();
const section& current_section();

// Index of the first page of the current section with that screen letter,
// plus offset; -1 when no page has the letter.
int find_page(char letter, int offset);
int page_count();
const page_entry& page_at(int page);  // page of the current section

// Index (0-based) of the screen record that holds the page's field list.
int screen_of_page(int page);  // page of the current section
int screen_of_page(const page_entry& page);

// 1-based page number of a page within its screen ("AD-3" is 3).
int page_number_in_screen(const section& s, int page);

}  // namespace form
