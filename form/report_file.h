// form/report_file: the report file (header, values in screen and field order, checksum), its old versions and its backup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace form {

constexpr std::size_t header_size = 128;
constexpr std::uint8_t report_version = 5;
constexpr std::size_t checksum_offset = 127;
constexpr std::uint8_t end_of_header = 0x1A;
inline constexpr std::string_view form_identifier = "ERC3:";

// Every body byte, as a signed byte, adds its remainder modulo 8 to an
// 8-bit sum; the stored byte is that sum modulo 255.
void checksum_add(std::uint8_t& sum, std::uint8_t byte);
std::uint8_t checksum_byte(std::uint8_t sum);
std::uint8_t checksum(std::span<const std::uint8_t> body);

// A conversion entry: a file of `version` or older lacks `count` values
// before `position` (counted without the other entries' raise).
struct conversion {
    int version;
    int position;
    int count;
};
// Where a file of that version lacks values: {position, count} sorted, each
// position raised by the counts of the same version's earlier entries.
std::vector<std::pair<int, int>> insertion_list(std::span<const conversion> table, int version);
// The report file's own table; empty for a version without conversion.
std::vector<std::pair<int, int>> insertion_list(int version);

struct header_read {
    std::array<std::uint8_t, header_size> bytes{};
    std::size_t length = 0;      // header bytes actually read
    std::uint8_t checksum = 0;   // of the body read, modulo 255
};

// Reads the header and every value into the screen slots (or the buffers
// of loaded screens). True only when every screen was read.
bool read_report_header(std::string_view path, header_read& header);

enum class report_open { loaded, created };
// Start-up: the report into the screen store and the report state. A file
// that cannot be read is kept aside first and the report starts new.
report_open open_report(std::string_view path);

// Writes the report through a temporary file; the previous file stays as it
// was on any failure. 0 when written or when the user chose Abort at the
// disk-full question, else the DOS error.
int write_report(std::string_view path);

// NAME.EXT -> NAME. + form_ext with its last character replaced.
std::string companion_path(std::string_view path, char last);
// With the shell block's keep_backup set, copies an existing report to its
// "K" name before the save replaces it. 0 when done or nothing to do.
int keep_backup(std::string_view path);

}  // namespace form
