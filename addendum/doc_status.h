// addendum/doc_status: whether this user may write a document or scrap file (its in-use mark), and the status shown for it.
#pragma once

#include <string_view>

namespace addendum {

enum class doc_availability {
    available,  // marked in use by this user, or a local file that exists
    none,       // no file yet: saving creates it
    in_use,     // another user holds it
};

// Marks the file in use where the drive is shared and sets the flag to
// whether this user may write it; a flag already set keeps an existing
// file available (this user's own mark).
doc_availability decide_availability(std::string_view file, bool& flag);
// Decides as above and shows the result at row 24, column 50, colour 6.
doc_availability show_availability(std::string_view file, bool scraps, bool& flag);
// Blanks the 22 columns of the status from column 50 (colour 11).
void blank_doc_status();
// When the flag is set: drops this user's in-use mark and clears the flag.
void release_doc_file(std::string_view file, bool& flag);

}  // namespace addendum
