// addendum/doc_file: the document and scrap files: numbered entries of up to 10 strings, read, written, counted and deleted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace addendum {

constexpr int doc_version = 511;
constexpr int doc_max_entries = 512;
constexpr int doc_max_strings = 10;
constexpr std::size_t doc_header_size = 4;
constexpr char doc_entry_end = 0x1A;  // Ctrl-Z closes every entry

using doc_entry = std::vector<std::string>;

// The header of a file's bytes: nothing when they are shorter than 4 bytes.
struct doc_header {
    int version = 0;
    int count = 0;
};
std::optional<doc_header> parse_doc_header(std::string_view bytes);

// Entry n (from 1) of a file's bytes: after the (n-1)th Ctrl-Z counted from
// offset 4, its strings up to the next Ctrl-Z (at most 10; a string the end
// of the file cut off before its NUL is not taken). Nothing when the bytes
// end before the entry begins. Entry 0 and below: no strings.
std::optional<doc_entry> parse_doc_entry(std::string_view bytes, int n);
// The bytes of one entry: at most 10 strings, each up to its first NUL and
// with a NUL, then a Ctrl-Z.
std::string encode_doc_entry(std::span<const std::string> strings);
// Entries 1, 2, ... of a file's bytes until one is missing or the header's count is reached.
std::vector<doc_entry> parse_doc_entries(std::string_view bytes);
// A whole file of the entries (header 511 and their count).
std::string encode_doc_file(std::span<const doc_entry> entries);

// Null when the file cannot be read, is shorter than the header or has
// fewer than n entries; a version other than 511 also shows "Error...Bad
// Document Version Number." on row 24 until a key.
std::optional<doc_entry> read_doc(std::string_view file, int n);

// n from 1 to the count replaces entry n, any other n appends. Returns the
// 0-based index written; -1 for a short or bad header (the version message
// as read_doc shows it) or an append to a full file; -2 when the file
// cannot be created or written. A missing file is created; any other error
// opening it ends the program ("write_doc - ERROR #%d", exit code 2).
int write_doc(std::string_view file, std::span<const std::string> strings, int n);

// The header's count; 0 when the file is missing, short or of another version.
int count_docs(std::string_view file);

// Deleting keeps the entry's place (four empty strings) until the next
// renumbering. The index written, or -1 when there is no entry n.
int delete_doc(std::string_view file, int n);

// True when every string of the entry is empty (also an entry without strings).
bool doc_entry_deleted(const doc_entry& entry);

}  // namespace addendum
