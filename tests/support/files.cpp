/*
 * Reads and writes whole files in binary mode, so that NULs and line ends pass unchanged, and
 * makes scratch directories.
 */
#include "support/files.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test_support {

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path make_temp_dir(const char* tag) {
    std::string tmpl = (std::filesystem::temp_directory_path() / ("erc_" + std::string(tag) + "_XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so tmpl holds the real directory name
    // afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed for " + tmpl);
    return tmpl;
}

}  // namespace test_support
