// tests/support/display_file: curses painting a 25x80 xterm into a scratch file, to count the bytes a paint sends.
#pragma once

#include <sys/types.h>

#include <cstdio>

namespace test_support {

class display_file {
public:
    display_file();
    ~display_file();
    display_file(const display_file&) = delete;
    display_file& operator=(const display_file&) = delete;

    bool is_open() const { return open_; }
    // All the bytes curses has sent so far.
    off_t bytes() const;

private:
    std::FILE* out_ = nullptr;
    std::FILE* in_ = nullptr;
    bool open_ = false;
};

}  // namespace test_support
