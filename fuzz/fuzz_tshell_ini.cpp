// libFuzzer over the tshell.ini reader and the segment built from what it accepts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tshell/config.h"
#include "tshell/segment_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tshell::config cfg;
    std::string error;
    // Drive directories resolve against /, which always exists.
    if (tshell::read_config(text, "fuzz.ini", "/", cfg, error)) tshell::build_segment(cfg);
    return 0;
}
