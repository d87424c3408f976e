// tests/support/headless: starts the display once per process, headless, on an empty key script.
#pragma once

namespace test_support {

// The key script stays empty: keys come through the push-back stack, so a
// caller that reads one key too many ends the program (exit 3) instead of
// hanging. The script lives in /tmp/erc_<tag>_XXXXXX and goes at exit.
void start_headless(const char* tag);

}  // namespace test_support
