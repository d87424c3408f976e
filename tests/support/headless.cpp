/*
 * Starts the terminal once on a key script that holds only a comment, and removes the script at
 * exit.
 */
#include "support/headless.h"

#include "host/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace test_support {

void start_headless(const char* tag) {
    // Plain arrays: the removal runs at exit, after static strings are gone.
    static char dir[64];
    // The five extra bytes are for "/keys"; the terminating NUL is already counted in sizeof dir.
    static char script[sizeof dir + 5];
    // The static initializer runs on the first call only, so the tag of a later call has no
    // effect.
    static const bool started = [tag] {
        const int n = std::snprintf(dir, sizeof dir, "/tmp/erc_%s_XXXXXX", tag);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof dir || !mkdtemp(dir)) std::abort();
        std::snprintf(script, sizeof script, "%s/keys", dir);
        std::ofstream(script) << "# every key is pushed\n";
        setenv("ERC_KEYS", script, 1);
        std::atexit([] {
            // The script goes first because rmdir removes only an empty directory.
            std::remove(script);
            rmdir(dir);
        });
        host::terminal_start();
        return true;
    }();
    (void)started;
}

}  // namespace test_support
