// form/model: field type classes, page lookup in the current section and the single-line layout.
#include "form/model.h"

#include "form/screens.h"

namespace form {

namespace {

// Holds the current section as an index into form_sections and answers lookups on its pages,
// alongside tests on field types. The page functions read the section through this index, so
// select_section() changes the result of them all. Only select_section() writes it, and it ignores
// an index out of range, which lets current_section() index the table unchecked.
int current_section_number = 0;

}  // namespace

bool is_choice_head(const field_record& f) {
    const int t = field_type(f);
    return t == ftype::choice || t == ftype::choice_comment || t == ftype::choice_plain || t == ftype::single_choice;
}

bool is_text_type(const field_record& f) {
    const int t = field_type(f);
    return t == ftype::text || t == ftype::number || t == ftype::adjust || t == ftype::code || t == ftype::rtext;
}

bool cursor_skips(const field_record& f) {
    const int t = field_type(f);
    return t == ftype::option || t == ftype::computed_number || t == ftype::computed_text || t == ftype::hidden;
}

text_layout layout_of(const field_record& f) {
    if (f.extra != 0 && f.extra < text_layouts.size()) return text_layouts[f.extra];
    // One row of the field's own length: the text never reaches a continuation row.
    return {f.length, f.row, f.column, f.length, f.length, f.column, f.length};
}

int in_list(int key, std::string_view list) {
    // Without the upper limit an extended key code would lose its high bits in the cast and could
    // match a plain letter: 0x141 would become "A".
    if (key <= 0 || key > 0xFF) return 0;
    const auto at = list.find(static_cast<char>(key));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void select_section(int index) {
    if (index >= 0 && index < static_cast<int>(form_sections.size())) current_section_number = index;
}

int current_section_index() { return current_section_number; }

const section& current_section() { return form_sections[static_cast<std::size_t>(current_section_number)]; }

int find_page(char letter, int offset) {
    const auto pages = current_section().pages;
    // The offset is added unchecked, so the result can lie in another screen or past the last
    // page.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i].letter == letter) return static_cast<int>(i) + offset;
    return -1;
}

int page_count() { return static_cast<int>(current_section().pages.size()); }

const page_entry& page_at(int page) { return current_section().pages[static_cast<std::size_t>(page)]; }

int page_number_in_screen(const section& s, int page) {
    int number = 1;
    // Counts back over neighbours with the same letter, so a screen's pages must be adjacent: for
    // letters A, B, B, B, page index 3 gives number 3.
    for (int i = page - 1; i >= 0 && s.pages[static_cast<std::size_t>(i)].letter == s.pages[static_cast<std::size_t>(page)].letter; --i)
        ++number;
    return number;
}

int screen_of_page(const page_entry& page) {
    // Lists are compared by address, not content, so pages that share a field list map to the same
    // screen.
    for (int i = 0; i < screen_count(); ++i)
        if (screen_fields(i).data() == page.fields.data()) return i;
    return -1;
}

int screen_of_page(int page) { return screen_of_page(page_at(page)); }

}  // namespace form
