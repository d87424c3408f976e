// formfill/services: fills the form layer's table of entry services with the libraries formfill links.
#pragma once

#include <functional>
#include <string_view>

namespace formfill {

// Start-up after a sketch program: imports the dimensions it left ("DRAW"
// or "APEX"). Installed with the sketch import; empty until then.
std::function<void(std::string_view program)>& sketch_import();

// The text editor for every text field; the hooks and the later commands
// stay empty, which the form layer treats as harmless.
void install_services();

}  // namespace formfill
