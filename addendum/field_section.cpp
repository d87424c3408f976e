// addendum/field_section: which addendum section a form field owns.
#include "addendum/field_section.h"

#include "form/addenda_sections.h"
#include "form/address.h"

namespace addendum {

// Finds the field's address by object identity, walking sections, pages and fields in order, then
// asks the form for the section at that address. The argument must refer to the element inside
// form_sections itself: a copy matches nothing and gives -1.
int addendum_section_of(const form::field_record& field) {
    for (int s = 0; s < static_cast<int>(form::form_sections.size()); ++s) {
        const auto& pages = form::form_sections[static_cast<std::size_t>(s)].pages;
        for (int p = 0; p < static_cast<int>(pages.size()); ++p) {
            const auto& fields = pages[static_cast<std::size_t>(p)].fields;
            for (int f = 0; f < static_cast<int>(fields.size()); ++f)
                if (&fields[static_cast<std::size_t>(f)] == &field)
                    return form::find_addendum_section(form::field_address(s, p, f));
        }
    }
    return -1;
}

}  // namespace addendum
