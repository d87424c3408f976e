// Fuzzes the key-script reader and the terminal sequence decoder: any bytes, no crash, no hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/keys.h"
#include "host/keyscript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One temporary file serves every input of the process. mkstemp's descriptor is closed at once
    // because only the unique name is wanted.
    static const std::string path = [] {
        char tmpl[] = "/tmp/erc-fuzz-keys-XXXXXX";
        const int fd = mkstemp(tmpl);
        if (fd >= 0) close(fd);
        unsetenv("ERC_SCREEN");
        return std::string(tmpl);
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    host::decode_key_sequence(bytes.substr(0, 16));
    // Mode "wb" truncates, so nothing of a longer earlier input is left behind the new bytes.
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    host::keyscript::load(path);
    std::uint16_t code;
    host::keyscript::key_waiting();
    // At most size + 1 keys are taken, so 3 bytes allow 4 calls and the loop ends even if keys
    // keep coming.
    for (std::size_t i = 0; i <= size && host::keyscript::next_key(code); ++i) {
    }
    host::keyscript::save();
    return 0;
}
