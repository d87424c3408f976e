// form/file_name_dialog: picking or typing a block file name from the documents directory.
#pragma once

#include <string>
#include <string_view>

namespace form {

// Lists the block files of the documents directory and reads a name; name
// gets the full DOS path (directory and extension added) and true, or ""
// and false on Esc. restricted allows letters and digits only.
bool file_name_dialog(std::string& name, std::string_view prompt, bool restricted);

}  // namespace form
