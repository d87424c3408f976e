// libFuzzer target: any printer description text either reads within the table's limits or fails with a message, and so does every description in it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "print/printer_desc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    print::printer_table t;
    const print::pak_error e = print::parse_printer_config(text, "TAVO.PCD", t);
    if (e) {
        // On failure the caller must be able to rely on three things: a code from 1 to 23, a
        // message to show, and a table with no printer configured.
        if (e.code < 1 || e.code > 23 || e.message.empty() || t.configured() != 0) std::abort();
    } else {
        if (t.output_types.size() > print::max_output_type_names || t.unused_names.size() > print::max_unused_names ||
            t.feeds.size() > print::max_feed_names || t.papers.size() > print::max_paper_names)
            std::abort();
        const int count = t.configured();
        if (count < 0 || count > 5) std::abort();
        // Configurations count from 1, so the loop includes count itself; with a count of 0 it
        // does not run.
        for (int i = 1; i <= count; ++i) (void)t.paper_name(t.config(i).paper);
        if (t.printer_for_paper(0) > count) std::abort();
    }
    // Every description number is tried even when the configuration part failed, with whatever
    // limits the table then gives.
    for (int n = 1; n <= static_cast<int>(print::max_printer_descs); ++n) {
        print::printer_desc d;
        const print::pak_error de = print::parse_printer_desc(text, "TAVO.PCD", n, t.limits(), d);
        if (de) {
            // A description that failed must come back without a name, so that it cannot pass for
            // a loaded one.
            if (de.message.empty() || !d.name.empty()) std::abort();
            continue;
        }
        // Each string needs text and one of the five type letters; any other letter makes find
        // return npos and aborts.
        for (const print::pak_command& s : d.strings)
            if (s.text.empty() || std::string_view("BCSWZ").find(s.type()) == std::string_view::npos) std::abort();
        (void)d.page_order();
    }
    return 0;
}
