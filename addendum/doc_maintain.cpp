// Renumbering and alphabetizing rewrite the whole library file in one replacement, so a failure leaves it as it was.
#include "addendum/doc_maintain.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "addendum/doc_file.h"
#include "console/text.h"
#include "host/dosfile.h"

namespace addendum {

namespace {

// Loads the entries of a library file that still hold text, reorders them if asked, and writes
// them back. Both public functions begin with kept_entries, whose status must be done before kept
// means anything, and finish in store. Dropping the deleted entries is what renumbers the rest,
// since an entry's number is its place in the file. alphabetize_docs sorts between the two steps,
// first by initial character and then inside each run of equal initials.
struct library {
    maintain_result status = maintain_result::done;
    std::vector<doc_entry> kept;
};

library kept_entries(std::string_view file) {
    library lib;
    std::string bytes;
    if (host::read_whole_file(file, bytes) != host::doserr::ok) {
        lib.status = maintain_result::cannot_open;
        return lib;
    }
    const auto header = parse_doc_header(bytes);
    // Another version is not ours to rewrite: every entry would read as missing and the file would go.
    if (!header) lib.status = maintain_result::short_header;
    else if (header->version != doc_version) lib.status = maintain_result::bad_version;
    if (lib.status != maintain_result::done) return lib;
    for (doc_entry& e : parse_doc_entries(bytes))
        if (!doc_entry_deleted(e)) lib.kept.push_back(std::move(e));
    return lib;
}

maintain_result store(std::string_view file, const std::vector<doc_entry>& entries) {
    // An encoded empty list would still be a file with a bare header, so the file is deleted
    // instead.
    const int rc = entries.empty() ? host::dos_delete(file) : host::replace_file(file, encode_doc_file(entries));
    return rc == host::doserr::ok ? maintain_result::done : maintain_result::write_failed;
}

// An entry whose first string is empty, though a later one has text, gets 0 and sorts first.
unsigned char sort_char(const doc_entry& e) {
    return static_cast<unsigned char>(console::to_upper(e.empty() || e[0].empty() ? '\0' : e[0][0]));
}

// Case-blind comparison of at most n characters, as strnicmp.
int compare_first(const doc_entry& a, const doc_entry& b, std::size_t n) {
    const std::string_view x = a.empty() ? std::string_view{} : a[0];
    const std::string_view y = b.empty() ? std::string_view{} : b[0];
    for (std::size_t i = 0; i < n; ++i) {
        // The shorter string counts as ending in 0: "Lot" and "LOTS" are equal over 3 characters,
        // and over 4 the first comes earlier.
        const int cx = i < x.size() ? static_cast<unsigned char>(console::to_upper(x[i])) : 0;
        const int cy = i < y.size() ? static_cast<unsigned char>(console::to_upper(y[i])) : 0;
        if (cx != cy) return cx - cy;
        if (cx == 0) return 0;
    }
    return 0;
}

// The exchange sort of the original tool: item i against every later item.
template <typename Less>
void exchange_sort(std::vector<doc_entry>& v, std::size_t from, std::size_t to, Less less) {
    // Not stable: B1, B2, A with equal B keys becomes A, B2, B1, because A changes places with B1.
    for (std::size_t i = from; i < to; ++i)
        for (std::size_t j = i + 1; j < to; ++j)
            if (less(v[j], v[i])) std::swap(v[i], v[j]);
}

}  // namespace

maintain_result renumber_docs(std::string_view file) {
    library lib = kept_entries(file);
    return lib.status == maintain_result::done ? store(file, lib.kept) : lib.status;
}

maintain_result alphabetize_docs(std::string_view file, std::size_t compare_length) {
    library lib = kept_entries(file);
    if (lib.status != maintain_result::done) return lib.status;
    std::vector<doc_entry>& v = lib.kept;
    exchange_sort(v, 0, v.size(), [](const doc_entry& a, const doc_entry& b) { return sort_char(a) < sort_char(b); });
    for (std::size_t run = 0; run < v.size();) {
        std::size_t end = run + 1;
        while (end < v.size() && sort_char(v[end]) == sort_char(v[run])) ++end;
        // With a compare_length of 0 nothing is less, and the run keeps the order the first pass
        // gave it.
        exchange_sort(v, run, end, [compare_length](const doc_entry& a, const doc_entry& b) {
            return compare_first(a, b, compare_length) < 0;
        });
        run = end;
    }
    return store(file, v);
}

}  // namespace addendum
