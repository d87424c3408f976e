/*
 * Opens the display on a temporary file with /dev/null as input, so that the output can be
 * measured by file length.
 */
#include "support/display_file.h"

#include "host/display.h"

#include <stdlib.h>
#include <unistd.h>

namespace test_support {

display_file::display_file() {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    out_ = std::tmpfile();
    in_ = std::fopen("/dev/null", "r");
    open_ = out_ && in_ && host::display::open(out_, in_, "xterm-256color");
}

display_file::~display_file() {
    if (open_) host::display::close();
    if (out_) std::fclose(out_);
    if (in_) std::fclose(in_);
}

off_t display_file::bytes() const {
    // Bytes still in the stdio buffer would not count, since lseek sees only what has reached the
    // descriptor.
    std::fflush(out_);
    return lseek(fileno(out_), 0, SEEK_END);
}

}  // namespace test_support
