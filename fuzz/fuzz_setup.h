// fuzz/fuzz_setup: a headless screen, a drive C: in a temporary directory and a shell segment, for fuzzing the file readers.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "form/screen_store.h"
#include "host/dospath.h"
#include "support/files.h"
#include "support/headless.h"
#include "support/segment.h"

namespace fuzz_setup {

inline std::filesystem::path start() {
    const std::filesystem::path root = test_support::make_temp_dir("fuzz");
    for (const char* d : {"DATA", "DEFAULTS", "ADDENDA"}) std::filesystem::create_directories(root / "c" / d);
    setenv("ERC_DRIVES", ("C=" + (root / "c").string()).c_str(), 1);
    unsetenv("ERC_EMS_PAGES");
    host::dos_init();
    test_support::start_headless("fuzz_keys");
    if (test_support::attach_segment(root / "seg", test_support::segment_bytes({})) != shell::shell_status::ok) std::abort();
    form::init_screen_store();
    return root;
}

inline void write_bytes(const std::filesystem::path& p, const std::uint8_t* data, std::size_t size) {
    test_support::write_file(p, std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace fuzz_setup
