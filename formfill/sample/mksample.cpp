// mksample: writes the demo report SAMPLE.ERC through the programs' own report writer.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/numbers.h"
#include "form/address.h"
#include "form/model.h"
#include "form/report_file.h"
#include "form/report_state.h"
#include "form/screen_store.h"
#include "form/screens.h"
#include "host/dospath.h"
#include "sample_values.h"

namespace {

// The value as the field entry loop would have left it after Enter.
std::string entered_value(const form::field_record& f, std::string_view typed) {
    const int type = form::field_type(f);
    if (type == form::ftype::number || type == form::ftype::adjust)
        return console::format_number(console::parse_number(typed), f.length, f.colour, f.type);
    if (type == form::ftype::rtext && typed.size() < f.length)
        return std::string(f.length - typed.size(), ' ') + std::string(typed);
    return std::string(typed);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mksample OUTPUT-DIRECTORY\n");
        return 1;
    }
    // The output directory is drive C: of this run, so the report writer's
    // DOS path lands there.
    setenv("ERC_DRIVES", (std::string("C=") + argv[1]).c_str(), 1);
    host::dos_init();
    form::init_screen_store();

    std::vector<std::vector<std::string>> screens(static_cast<std::size_t>(form::screen_count()));
    for (int s = 0; s < form::screen_count(); ++s)
        if (!form::fetch_screen_values(s, screens[static_cast<std::size_t>(s)])) return 1;

    for (const sample::sample_value& v : sample::sample_values()) {
        const auto at = form::parse_field_address(v.address);
        if (!at) {
            std::fprintf(stderr, "mksample: no field %.*s\n", static_cast<int>(v.address.size()), v.address.data());
            return 1;
        }
        form::select_section(at->section);
        const int screen = form::screen_of_page(at->page);
        const form::field_record& f = form::page_at(at->page).fields[static_cast<std::size_t>(at->field)];
        const std::string value = entered_value(f, v.text);
        // Option records hold the marks of their group; the other skipped records
        // are computed or hidden and never typed into.
        const bool typed_into = !form::cursor_skips(f) || form::field_type(f) == form::ftype::option;
        if (value.size() > f.length || !typed_into) {
            std::fprintf(stderr, "mksample: %.*s does not take \"%s\"\n", static_cast<int>(v.address.size()),
                         v.address.data(), value.c_str());
            return 1;
        }
        screens[static_cast<std::size_t>(screen)][static_cast<std::size_t>(at->field)] = value;
    }
    for (int s = 0; s < form::screen_count(); ++s)
        if (!form::store_screen_values(s, screens[static_cast<std::size_t>(s)])) return 1;

    // Opened, the sample starts on its first page.
    form::select_section(0);
    form::report_state& rs = form::report();
    rs.saved_section = 0;
    rs.saved_letter = 'A';
    rs.saved_page = 0;
    const int err = form::write_report("C:\\SAMPLE.ERC");
    if (err != 0) {
        std::fprintf(stderr, "mksample: writing SAMPLE.ERC failed (DOS error %d)\n", err);
        return 1;
    }
    return 0;
}
