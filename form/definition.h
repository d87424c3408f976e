// form/definition: the form definition file, which turns slots of the custom page into the office's own fields.
#pragma once

#include <string_view>

namespace form {

// The file names tried, in this order, in the current DOS directory.
inline constexpr std::string_view definition_file_names[] = {"ERC91.FRM", "CUSTOM.FRM"};

// Loads the custom page's screen and applies the first definition file that
// exists; without one the 20 slots stay hidden. Called once at start-up.
void load_form_definition();

// Applies the text of a definition file to the custom page: line i describes
// slot i; lines past the twentieth are not read. Starts from the compiled
// hidden slots, so applying twice gives the same page.
void apply_form_definition(std::string_view text);

}  // namespace form
