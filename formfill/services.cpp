#include "formfill/services.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "addendum/edit_text.h"
#include "addendum/editor.h"
#include "addendum/field_section.h"
#include "addendum/line_ops.h"
#include "addendum/text_buffer.h"
#include "calc/calculator.h"
#include "form/entry_services.h"
#include "form/model.h"

namespace formfill {
namespace {

// The text field edit_text is working on: the addendum editor opened from
// it (Alt-A, overflow) takes its text and sets it up again.
form::field_record* editing_field = nullptr;

// Where the editor stood when it handed its last key back: redrawing the
// finished value lays the buffer out afresh and loses it.
int last_edit_index = 0;

// A choice head's comment is edited over the head's own row: its extra
// byte is an accelerator list, not a text layout, so it gets the
// single-line record.
form::text_layout layout_for_editing(const form::field_record& f) {
    if (form::is_text_type(f)) return form::layout_of(f);
    form::field_record single = f;
    single.extra = 0;
    return form::layout_of(single);
}

void draw_text_value(form::field_record& f) {
    addendum::SCREEN_CONVERT(form::layout_of(f));
    addendum::INIT_TEXT(f.value);
}

std::string edit_text(form::field_record& f, int start_index, bool no_documents) {
    editing_field = &f;
    addendum::SCREEN_CONVERT(layout_for_editing(f));
    addendum::INIT_TEXT(f.value);
    std::string text(addendum::edit_text(start_index, no_documents));
    last_edit_index = addendum::cursor().index;
    return text;
}

// Alt-=: the calculator works on the field's value at the editor's cursor;
// a total taken with F3 becomes the value, which the field loop edits on.
int calculator(form::field_record& f) {
    if (!f.value) return 0;
    const std::size_t length = std::min<std::size_t>(std::strlen(f.value), addendum::max_text_length);
    std::memcpy(addendum::text_buffer(), f.value, length);
    addendum::text_buffer()[length] = 0;
    int cursor = std::min(last_edit_index, static_cast<int>(length));
    if (!calc::run_calculator(cursor)) return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(addendum::text_length()), f.length);
    std::memcpy(f.value, addendum::text_buffer(), n);
    f.value[n] = 0;
    return 0;
}

}  // namespace

std::function<void(std::string_view program)>& sketch_import() {
    static std::function<void(std::string_view)> import;
    return import;
}

void install_services() {
    form::entry_services& s = form::services();
    s.draw_text_value = draw_text_value;
    s.edit_text = edit_text;
    s.calculator = calculator;
    s.has_addendum_in_use = [](const form::field_record& f) {
        const int section = addendum::addendum_section_of(f);
        return section >= 0 && addendum::first_text_line(section) >= 0;
    };
    s.open_addendum_section = [](int section) { addendum::open_addendum(nullptr, section, true, -1); };

    addendum::edit_hooks& hooks = addendum::text_hooks();
    hooks.field_section = [] { return editing_field ? addendum::addendum_section_of(*editing_field) : -1; };
    hooks.first_text_line = [](int section) { return addendum::first_text_line(section); };
    hooks.open_addendum = [](int section) { addendum::open_addendum(editing_field, section, false, -1); };
}

}  // namespace formfill
