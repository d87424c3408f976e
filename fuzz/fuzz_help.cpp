// Arbitrary bytes as a help file, paged with arbitrary keys: show_help must
// never read or write past its buffers, whatever the file's length or bytes.
#include "console/help.h"
#include "console/keyboard.h"
#include "console/window.h"
#include "host/dospath.h"
#include "support/files.h"
#include "support/headless.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string help_host_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = test_support::make_temp_dir("fuzz_help");
    setenv("ERC_DRIVES", ("F=" + dir).c_str(), 1);
    host::dos_reset();
    host::dos_init();
    test_support::start_headless("fuzz_help_keys");
    help_host_path = dir + "/FUZZ.HLP";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // Byte 0: the screen asked for; byte 1: how many paging keys; byte 2:
    // which ones (two bits each, cycling); the rest is the file.
    const int screen = static_cast<std::int8_t>(data[0]);
    const int key_count = data[1] % 12;
    const unsigned which = data[2];
    test_support::write_file(help_host_path, std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
    constexpr int paging[] = {console::key::up, console::key::down, console::key::pgup, console::key::pgdn};
    console::clear_pushed_keys();
    console::push_key(console::key::esc);  // the bottom of the stack closes the help
    for (int i = 0; i < key_count; ++i) console::push_key(paging[(which >> ((i % 4) * 2)) & 3]);
    console::show_help("F:\\FUZZ.HLP", screen);
    if (console::window_depth() != 0) std::abort();
    console::clear_pushed_keys();
    return 0;
}
