// exchange/lzw: compressed files (run-length then LZW coded) through stdio-like cf handles, and whole buffers and files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace exchange {

// A handle from cfOpen; at most three are open at once.
struct cf_file;

// Frees every handle (call before the first use).
void cfInit();
// Closes every open handle; a close that fails ends the program (exit 1).
void cfTerm();
// Mode "rb" or "wb" (a bare "w" writes hex counts). Null when no handle is
// free; when the file cannot be opened (missing, not a compressed file) the
// handle is returned empty and every operation on it fails. A file written
// is stored when it is closed.
cf_file* cfOpen(std::string_view dos_path, std::string_view mode);
// Writes what is pending and frees the handle: 0, or -1 when nothing was
// open or the file could not be stored.
int cfClose(cf_file* handle);
// Whole items only: an item cut short by the end is not counted. The count
// is cut to what `buffer` holds.
std::size_t cfRead(std::span<std::uint8_t> buffer, std::size_t item_size, std::size_t item_count, cf_file* handle);
std::size_t cfWrite(std::span<const std::uint8_t> buffer, std::size_t item_size, std::size_t item_count,
                    cf_file* handle);
int cfGetc(cf_file* handle);          // the byte or -1
int cfPutc(int c, cf_file* handle);   // the byte or -1
int cfEof(cf_file* handle);           // 1 at the end and for an empty handle
int cfError(cf_file* handle);

// Decoding stops with an error past this many bytes: a few bytes of a
// damaged file can stand for a great deal of output.
constexpr std::size_t lzw_max_data = std::size_t{4} << 20;

// The stored form of `data` (byte counts, as the drawing files use).
std::string lzw_compress(std::string_view data);
// False for a damaged stream or one longer than `max_size`; `data` then
// holds what was decoded before the fault.
bool lzw_decompress(std::string_view stored, std::string& data, std::size_t max_size = lzw_max_data);

// DOS errors; a stream that cannot be decoded is read_fault (30).
int write_compressed_file(std::string_view dos_path, std::string_view data);
int read_compressed_file(std::string_view dos_path, std::string& data, std::size_t max_size = lzw_max_data);

}  // namespace exchange
