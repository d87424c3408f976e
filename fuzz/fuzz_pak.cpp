// libFuzzer target: any PAK text either loads within the table's limits or fails with a message, in every page order.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "print/pak_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const print::modifier_limits limits{7, 3};
    print::pak_header header;
    const print::pak_error he = print::parse_pak_header(text, "F.PAK", limits, header);
    if (he && he.message.empty()) std::abort();
    // Each order starts from a freshly parsed table, so what set_pakorder does for one order
    // cannot carry over to the next.
    for (char order : {'N', 'I', 'A'}) {
        print::pak_table t;
        const print::pak_error e = print::parse_pak(text, "F.PAK", limits, t);
        if (e) {
            // A failed parse must be all or nothing: a code from 1 to 23 and no blocks left in the
            // table.
            if (e.code < 1 || e.code > 23 || !t.blocks.empty()) std::abort();
            continue;
        }
        if (print::set_pakorder(t, order)) std::abort();
        if (t.blocks.size() > print::max_pak_blocks) std::abort();
        for (const print::pak_block& b : t.blocks) {
            if (b.rep < 1 || b.commands.size() > print::max_block_commands) std::abort();
            for (const print::pak_command& c : b.commands) {
                if (c.text.empty()) std::abort();
                // Bit 7 of output_types must be clear and feeds may use its low three bits only:
                // 0x05 passes, 0x08 aborts.
                if (c.output_types & 0x80 || c.feeds & ~0x07) std::abort();
                // An 'A' command must carry at least 7 bytes of data by the time parsing succeeds;
                // shorter ones have to be refused by the parser.
                if (c.type() == 'A' && c.data().size() < 7) std::abort();
                (void)c.strings();
                (void)c.exit_code();
            }
        }
    }
    return 0;
}
