// form/field_entry: the field entry loop of one page: moving between fields, editing them by type, leaving the page.
#pragma once

#include <span>
#include <string>

#include "form/model.h"

namespace form {

// The field entry loop of the current page (nav().page of the current
// section, drawn by draw_page). Starts on start_field (skipped forward to an
// editable field). Returns the key that left the page (-1: the previous
// page); nav().field is then the field the cursor left from.
int enter_fields(bool menu_flag, int start_field);

// Index of the first editable field at or after `from` (types 4, 6, 7, 15
// are skipped), or the field count when there is none.
int skip_to_editable(std::span<const field_record> fields, int from);

// A numeric value (types 5 and 9) after editing. A clean number, or the
// field's zero text, ended with Enter, Tab or Shift-Tab is formatted into the
// field length with the field's decimals (type 9 with a plus sign when the
// shell block asks for it); any other text stays as typed.
std::string finish_number(const field_record& f, const std::string& text, int end_key);
// A type 13 value: right aligned in the field length when it holds text and
// editing ended with Enter, Tab or Shift-Tab.
std::string finish_rtext(const field_record& f, const std::string& text, int end_key);

// The mode shown at row 24, column 73 while the field is edited.
const char* mode_text(const field_record& f);

}  // namespace form
