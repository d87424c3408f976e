// tshell/notice: the short message tshell shows between two programs when one cannot be started.
#pragma once

#include <string>

namespace tshell {

// A box in the middle of the screen for a few seconds or until a key (no
// time and no key in headless mode); the terminal is started on first use.
void show_notice(const std::string& message);

}  // namespace tshell
