// addendum/doc_maintain: squeezing deleted entries out of a document or scrap file, and sorting it alphabetically.
#pragma once

#include <cstddef>
#include <string_view>

namespace addendum {

// The codes the alphabetizing box shows ("(%4d)"); renumbering reports the same.
// (Code 1, no memory for the table, cannot happen here.)
enum class maintain_result {
    done = 0,
    bad_version = 2,
    short_header = 3,
    cannot_open = 4,
    write_failed = 5,  // the library file is left as it was
};

// Keeps the entries that hold text, in their order, numbered from 1 again.
// A file left without entries is deleted.
maintain_result renumber_docs(std::string_view file);

// As renumber_docs, the entries ordered by the upper-cased first character
// of their first string, and within equal characters by the first string
// without regard to case over at most compare_length characters.
maintain_result alphabetize_docs(std::string_view file, std::size_t compare_length);

}  // namespace addendum
