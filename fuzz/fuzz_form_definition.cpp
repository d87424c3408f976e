// libFuzzer target: any definition file text leaves the custom page with sound slots.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "form/definition.h"
#include "form/screens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    form::apply_form_definition(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const form::field_record& f : form::screen_fields(form::custom_screen)) {
        if (f.length < 1 || f.length > 50 || std::strlen(f.prompt) > 25) std::abort();
        if (form::decimals(f) > 3 || form::value_colour(f) != 6) std::abort();
    }
    return 0;
}
