// Arbitrary bytes as a report file through the real reader: no crash, no sanitizer report.
#include <cstddef>
#include <cstdint>

#include "form/report_file.h"
#include "fuzz_setup.h"

namespace {
std::filesystem::path root;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    root = fuzz_setup::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_setup::write_bytes(root / "c" / "DATA" / "FUZZ.ERC", data, size);
    form::header_read header;
    form::read_report_header("C:\\DATA\\FUZZ.ERC", header);
    return 0;
}
