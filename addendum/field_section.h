// addendum/field_section: which addendum section a form field owns.
#pragma once

#include "form/model.h"

namespace addendum {

// The section named by the field's address (a field shared by several
// pages is named by the first of them), -1 when the field has none.
int addendum_section_of(const form::field_record& field);

}  // namespace addendum
