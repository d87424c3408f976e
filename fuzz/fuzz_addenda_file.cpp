// Arbitrary bytes as an addenda file (the report's own and the defaults) through the real reader and writer.
#include <cstddef>
#include <cstdint>

#include "form/addenda_file.h"
#include "form/report_state.h"
#include "fuzz_setup.h"

namespace {
std::filesystem::path root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    root = fuzz_setup::start();
    form::report().report_name = "FUZZ.ERC";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_setup::write_bytes(root / "c" / "ADDENDA" / "FUZZ.ERA", data, size);
    // The same bytes as the defaults, with the first byte as the create flag.
    fuzz_setup::write_bytes(root / "c" / "DEFAULTS" / "DEFAULTS.ERA", data, size);
    form::reset_addenda();
    form::load_addenda(size > 0 && (data[0] & 1));
    form::save_addenda();
    return 0;
}
