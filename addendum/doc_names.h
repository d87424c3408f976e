// addendum/doc_names: where the document and scrap files live, and which fields share one document.
#pragma once

#include <string>
#include <string_view>

namespace addendum {

// The form's file extension with its last character replaced by "D".
std::string doc_extension();
// The document file of a field ("AA-1-6" plus the document extension) and
// the scrap file ("SCRAP"), in the documents directory.
std::string doc_file_path(std::string_view field_address);
std::string scrap_file_path();

// How many consecutive fields, from this one, a document of the field fills.
int doc_group_size(std::string_view field_address);

}  // namespace addendum
