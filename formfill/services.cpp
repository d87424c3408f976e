#include "formfill/services.h"

#include <string>

#include "addendum/edit_text.h"
#include "addendum/text_buffer.h"
#include "form/entry_services.h"
#include "form/model.h"

namespace formfill {
namespace {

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
    addendum::SCREEN_CONVERT(layout_for_editing(f));
    addendum::INIT_TEXT(f.value);
    return std::string(addendum::edit_text(start_index, no_documents));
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
}

}  // namespace formfill
