// form/info_screen: the technical information screen of Alt-T in the section menu.
#pragma once

namespace form {

// Writes the form, versions, memory and swap locations through standard
// output, waits for a key and clears the screen.
void info_screen();

}  // namespace form
