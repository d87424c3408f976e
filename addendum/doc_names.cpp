// Document file names from the shell block's documents directory and form extension.
#include "addendum/doc_names.h"

#include "shell/block.h"
#include "shell/paths.h"

namespace addendum {

std::string doc_extension() {
    std::string ext = shell::block_string(shell::off::form_ext, 4);
    if (!ext.empty()) ext.back() = 'D';
    return ext;
}

std::string doc_file_path(std::string_view field_address) {
    return shell::build_path(shell::off::docs_drive, shell::off::docs_dir, std::string(field_address) + "." + doc_extension());
}

std::string scrap_file_path() { return doc_file_path("SCRAP"); }

}  // namespace addendum
