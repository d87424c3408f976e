// The in-use mark of the document library on shared drives, and its status line.
#include "addendum/doc_status.h"

#include <array>
#include <string>

#include "console/files.h"
#include "console/screen.h"
#include "form/file_util.h"

namespace addendum {

namespace {

// Works out whether this user may write a library file and paints the answer in a fixed place on
// the screen. The caller owns the flag: decide_availability sets it, later calls read it, and
// release_doc_file clears it.
constexpr int status_row = 24, status_col = 50, status_width = 22;

// Indexed by doc_availability; every text fills the 22 columns.
constexpr std::array<std::string_view, 3> document_texts = {
    "Documents available   ", "No documents available", "Documents in use      "};
constexpr std::array<std::string_view, 3> scrap_texts = {
    "Scraps available      ", "No scraps available   ", "Scraps in use         "};

}  // namespace

doc_availability decide_availability(std::string_view file, bool& flag) {
    if (console::hide_file(file) || (flag && form::file_exists(file))) {
        flag = true;
        return doc_availability::available;
    }
    // A missing file sets the flag, since saving may create it; a file that exists but could not
    // be marked clears it.
    flag = !form::file_exists(file);
    return flag ? doc_availability::none : doc_availability::in_use;
}

doc_availability show_availability(std::string_view file, bool scraps, bool& flag) {
    const doc_availability a = decide_availability(file, flag);
    const auto& texts = scraps ? scrap_texts : document_texts;
    console::put_text(status_row, status_col, texts[static_cast<std::size_t>(a)], 6);
    return a;
}

void blank_doc_status() { console::put_text(status_row, status_col, std::string(status_width, ' '), 11); }

void release_doc_file(std::string_view file, bool& flag) {
    // A clear flag means no mark of this user's, so another user's mark is left alone.
    if (!flag) return;
    console::unhide_file(file);
    flag = false;
}

}  // namespace addendum
