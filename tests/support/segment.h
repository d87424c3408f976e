// tests/support/segment: shell segment bytes as tshell lays them out, written to a file and attached.
#pragma once

#include "shell/block.h"
#include "shell/segment.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace test_support {

using colour_table = std::array<std::uint8_t, 16>;

// The demo install's colour scheme.
inline constexpr colour_table demo_colours = {0x1F, 0x1E, 0x17, 0x1B, 0x1B, 0x70, 0x1E, 0x1F,
                                              0x4F, 0x1E, 0x71, 0x17, 0x1A, 0x1C, 0x1D, 0x30};

// What goes into the shell block beyond the signature and program id;
// everything left out stays zero.
struct segment_options {
    std::uint8_t program_id = shell::program_id_formfill;
    // Home C:\ and the data, defaults and addenda directories C:\DATA\,
    // C:\DEFAULTS\, C:\ADDENDA\.
    bool directories = true;
    // FORMFILL and PRTFORM on P:\.
    bool programs = false;
    bool form_ext = true;  // "ERC"
    colour_table colours{};
    std::uint8_t cursor_top = 0, cursor_bottom = 0;
};

std::vector<std::uint8_t> segment_bytes(const segment_options& options);

// Puts TEXT at OFFSET of the shell block, without a terminating NUL.
void put_text(std::vector<std::uint8_t>& seg, std::size_t offset, std::string_view text);

// Writes the segment as the owner's private file (the mapping takes no other).
void write_segment_file(const std::filesystem::path& p, const std::vector<std::uint8_t>& seg);

// Writes the segment, points TSHELL_SEG at it and has formfill check it.
shell::shell_status attach_segment(const std::filesystem::path& p, const std::vector<std::uint8_t>& seg);

// Drops TSHELL_SEG and checks again, which releases the mapping.
void detach_segment();

}  // namespace test_support
