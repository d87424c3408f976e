// The document and scrap file format on disk.
#include "addendum/doc_file.h"

#include <array>

#include "console/fatal.h"
#include "console/keyboard.h"
#include "form/bytes.h"
#include "host/dosfile.h"

namespace addendum {

namespace {

// Builds and takes apart the bytes of a file made of a 4-byte header and entries closed by Ctrl-Z,
// and moves them to and from disk. The parse and encode functions work on bytes in memory;
// read_doc, write_doc and delete_doc load the file around them. Entries are found by counting
// Ctrl-Z bytes, so rewriting one entry may shift the later bytes but not their numbers. A changed
// file is put together in memory and handed over in one replace_file call.
constexpr std::string_view bad_version_message = "Error...Bad Document Version Number.";

std::string header_bytes(int count) {
    std::array<std::uint8_t, doc_header_size> h{};
    form::put_le16(h.data(), doc_version);
    form::put_le16(h.data() + 2, count);
    return std::string(h.begin(), h.end());
}

// Needs a full header in bytes: only offsets 2 and 3 change, so the version in front stays.
void set_count(std::string& bytes, int count) { bytes.replace(2, 2, header_bytes(count).substr(2)); }

// Offset where entry n (from 1) begins; nothing when the bytes end first.
std::optional<std::size_t> entry_start(std::string_view bytes, int n) {
    std::size_t pos = doc_header_size;
    // Entry 1 starts at offset 4 with no search; entry 3 starts just after the second Ctrl-Z.
    for (int skipped = 1; skipped < n; ++skipped) {
        const std::size_t end = bytes.find(doc_entry_end, pos);
        if (end == std::string_view::npos) return std::nullopt;
        pos = end + 1;
    }
    // A Ctrl-Z that ends the file leaves pos equal to the size, so no empty extra entry is
    // reported after it.
    if (pos >= bytes.size()) return std::nullopt;
    return pos;
}

doc_entry strings_from(std::string_view bytes, std::size_t pos) {
    doc_entry entry;
    while (entry.size() < static_cast<std::size_t>(doc_max_strings) && pos < bytes.size() && bytes[pos] != doc_entry_end) {
        const std::size_t nul = bytes.find('\0', pos);
        if (nul == std::string_view::npos) break;
        entry.emplace_back(bytes.substr(pos, nul - pos));
        pos = nul + 1;
    }
    return entry;
}

// Whether read_doc and write_doc may go on; another version says so on row 24 first.
bool usable_header(std::string_view bytes, doc_header& header) {
    const auto h = parse_doc_header(bytes);
    if (!h) return false;
    if (h->version != doc_version) {
        console::show_message_wait(bad_version_message);
        return false;
    }
    header = *h;
    return true;
}

}  // namespace

std::optional<doc_header> parse_doc_header(std::string_view bytes) {
    if (bytes.size() < doc_header_size) return std::nullopt;
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return doc_header{form::get_le16(p), form::get_le16(p + 2)};
}

std::optional<doc_entry> parse_doc_entry(std::string_view bytes, int n) {
    if (n <= 0) return doc_entry{};
    const auto start = entry_start(bytes, n);
    if (!start) return std::nullopt;
    return strings_from(bytes, *start);
}

std::string encode_doc_entry(std::span<const std::string> strings) {
    std::string out;
    for (std::size_t i = 0; i < strings.size() && i < static_cast<std::size_t>(doc_max_strings); ++i) {
        // Going through c_str cuts the string at an embedded NUL, which would otherwise read back
        // as two strings.
        out += std::string_view(strings[i].c_str());
        out += '\0';
    }
    out += doc_entry_end;
    return out;
}

std::vector<doc_entry> parse_doc_entries(std::string_view bytes) {
    std::vector<doc_entry> entries;
    const auto header = parse_doc_header(bytes);
    if (!header) return entries;
    std::size_t pos = doc_header_size;
    for (int n = 1; n <= header->count && pos < bytes.size(); ++n) {
        entries.push_back(strings_from(bytes, pos));
        // The search starts again at the entry's beginning, so strings past the tenth are skipped
        // with it; an entry without a closing Ctrl-Z is kept and ends the loop.
        const std::size_t end = bytes.find(doc_entry_end, pos);
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return entries;
}

std::string encode_doc_file(std::span<const doc_entry> entries) {
    std::string out = header_bytes(static_cast<int>(entries.size()));
    for (const doc_entry& e : entries) out += encode_doc_entry(e);
    return out;
}

std::optional<doc_entry> read_doc(std::string_view file, int n) {
    std::string bytes;
    if (host::read_whole_file(file, bytes) != host::doserr::ok) return std::nullopt;
    doc_header header;
    // An n at or below 0 passes this test and gives an entry without strings, not null.
    if (!usable_header(bytes, header) || n > header.count) return std::nullopt;
    return parse_doc_entry(bytes, n);
}

int write_doc(std::string_view file, std::span<const std::string> strings, int n) {
    std::string bytes;
    const int rc = host::read_whole_file(file, bytes);
    if (rc == host::doserr::file_not_found)
        bytes = header_bytes(0);
    else if (rc != host::doserr::ok)
        console::fatal_exit(2, "write_doc - ERROR #" + std::to_string(rc));
    doc_header header;
    if (!usable_header(bytes, header)) return -1;

    int index = 0;
    const std::string entry = encode_doc_entry(strings);
    if (n >= 1 && n <= header.count) {
        // A count that promises more entries than the bytes hold is damage:
        // refusing keeps the numbering of what is there.
        const auto start = entry_start(bytes, n);
        if (!start) return -1;
        const std::size_t end = bytes.find(doc_entry_end, *start);
        // The old Ctrl-Z goes too because the new entry brings its own: a start of 4 and a Ctrl-Z
        // at 10 replace 7 bytes. Without a closing Ctrl-Z the entry runs to the end of the bytes.
        const std::size_t old_length = end == std::string::npos ? bytes.size() - *start : end + 1 - *start;
        bytes.replace(*start, old_length, entry);
        index = n - 1;
    } else {
        if (header.count >= doc_max_entries) return -1;
        bytes += entry;
        set_count(bytes, header.count + 1);
        // The old count is the new entry's 0-based index: with 5 entries the new one is number 6
        // and index 5.
        index = header.count;
    }
    return host::replace_file(file, bytes) == host::doserr::ok ? index : -2;
}

int count_docs(std::string_view file) {
    int handle = -1;
    if (host::dos_open(file, host::open_mode::read, handle) != host::doserr::ok) return 0;
    std::array<char, doc_header_size> h{};
    std::size_t got = 0;
    const int rc = host::dos_read(handle, h.data(), h.size(), got);
    // Closed before rc is looked at, so a failed read does not keep the handle.
    host::dos_close(handle);
    if (rc != host::doserr::ok) return 0;
    const auto header = parse_doc_header(std::string_view(h.data(), got));
    return header && header->version == doc_version ? header->count : 0;
}

int delete_doc(std::string_view file, int n) {
    // write_doc would append for an n outside the count, so the range is tested first.
    if (n < 1 || n > count_docs(file)) return -1;
    const std::array<std::string, 4> empty{};
    return write_doc(file, empty, n);
}

bool doc_entry_deleted(const doc_entry& entry) {
    for (const std::string& s : entry)
        if (!s.empty()) return false;
    return true;
}

}  // namespace addendum
