// Arbitrary bytes as a document file through the reader, the writer and the maintenance rewrites.
#include <cstddef>
#include <cstdint>
#include <string>

#include "addendum/doc_file.h"
#include "addendum/doc_maintain.h"
#include "console/keyboard.h"
#include "fuzz_setup.h"

namespace {
std::filesystem::path root;
const std::string doc = "C:\\AA-1-6.ERD";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    root = fuzz_setup::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_setup::write_bytes(root / "c" / "AA-1-6.ERD", data, size);
    // Another version waits for a key: one is always there.
    const int n = size > 0 ? data[0] % 8 : 1;
    console::push_key(' ');
    addendum::read_doc(doc, n);
    addendum::count_docs(doc);
    console::clear_pushed_keys();
    console::push_key(' ');
    addendum::write_doc(doc, addendum::doc_entry{"fuzz", "x"}, n);
    console::clear_pushed_keys();
    addendum::renumber_docs(doc);
    addendum::alphabetize_docs(doc, 5);
    return 0;
}
