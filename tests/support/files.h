// tests/support/files: whole files read and written as bytes, and scratch directories.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// The file's bytes; empty when it cannot be read.
std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, std::string_view bytes);

// A fresh directory erc_<tag>_XXXXXX in the temporary directory; throws
// when none can be made.
std::filesystem::path make_temp_dir(const char* tag);

}  // namespace test_support
