// The cell buffer, the hardware cursor, the teletype writer, and the start, refresh and restore of the screen.
#include "host/terminal.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "host/display.h"
#include "host/keyscript.h"
#include "host/process.h"

namespace host {
namespace {

std::array<std::uint8_t, screen_bytes> make_blank_screen() {
    std::array<std::uint8_t, screen_bytes> b{};
    for (std::size_t i = 0; i < b.size(); i += 2) {
        b[i] = ' ';
        b[i + 1] = 0x07;
    }
    return b;
}

std::array<std::uint8_t, screen_bytes> video_memory = make_blank_screen();
int cursor_row = 0, cursor_col = 0;
int cursor_top = 6, cursor_bottom = 7;
unsigned beeps = 0;
bool started = false;
bool headless_mode = true;

// Standard output capture: fd 1 points at an in-memory file opened for
// appending, so a program that writes a lot between two refreshes never
// blocks the way it would on a pipe.
int capture_fd = -1;
int real_stdout_fd = -1;

std::string take_captured() {
    std::string bytes;
    if (capture_fd < 0) return bytes;
    std::cout.flush();
    std::fflush(stdout);
    struct stat st {};
    if (fstat(capture_fd, &st) != 0 || st.st_size <= 0) return bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        ssize_t n = pread(capture_fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    if (ftruncate(capture_fd, 0) != 0) bytes.clear();
    return bytes;
}

void point_stdout_at(int fd) {
    std::cout.flush();
    std::fflush(stdout);
    if (fd >= 0) dup2(fd, STDOUT_FILENO);
}

void write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
}

void restore_terminal() {
    const std::string pending = take_captured();
    if (capture_fd >= 0) {
        point_stdout_at(real_stdout_fd);
        close(capture_fd);
        close(real_stdout_fd);
        capture_fd = real_stdout_fd = -1;
    }
    display::close();
    write_all(STDOUT_FILENO, pending);
    if (keyscript::loaded()) keyscript::save();
}

extern "C" void on_fatal_signal(int sig) {
    display::suspend();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void install_signals() {
    std::signal(SIGINT, SIG_IGN);  // Ctrl-C and Ctrl-Break never end a program
    std::signal(SIGPIPE, SIG_IGN);
    install_hangup_signals();
    struct sigaction sa {};
    sa.sa_handler = on_fatal_signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) sigaction(sig, &sa, nullptr);
}

void new_line() {
    cursor_col = 0;
    if (cursor_row < screen_rows - 1) {
        ++cursor_row;
        return;
    }
    std::copy(video_memory.begin() + screen_cols * 2, video_memory.end(), video_memory.begin());
    for (int c = 0; c < screen_cols; ++c) {
        cell(screen_rows - 1, c)[0] = ' ';
        cell(screen_rows - 1, c)[1] = 0x07;
    }
}

void put_tty_char(std::uint8_t ch) {
    std::uint8_t* p = cell(cursor_row, cursor_col);
    p[0] = ch;
    p[1] = 0x07;
    if (++cursor_col == screen_cols) new_line();
}

}  // namespace

std::uint8_t* video() { return video_memory.data(); }

void set_hw_cursor(int row, int col) {
    cursor_row = row < 0 ? 0 : row >= screen_rows ? screen_rows - 1 : row;
    cursor_col = col < 0 ? 0 : col >= screen_cols ? screen_cols - 1 : col;
}

void get_hw_cursor(int& row, int& col) {
    row = cursor_row;
    col = cursor_col;
}

void set_hw_cursor_shape(int top, int bottom) {
    cursor_top = top;
    cursor_bottom = bottom;
}

cursor_kind hw_cursor_kind() {
    if (cursor_top >= 0x20 || cursor_top > cursor_bottom) return cursor_kind::hidden;
    // Two scan lines or fewer is the underline cursor; taller is a block.
    return cursor_bottom - cursor_top < 2 ? cursor_kind::line : cursor_kind::block;
}

void set_border(int) {}  // a terminal has no overscan area

void terminal_start() {
    if (started) return;
    started = true;
    install_signals();
    at_exit(restore_terminal);
    const char* script = std::getenv("ERC_KEYS");
    if (script && *script) {
        keyscript::load(script);
        return;
    }
    // Without a terminal there is no one to type: behave as an empty script.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
    // curses gets a descriptor of its own for the terminal, so that pointing
    // fd 1 elsewhere (capture_stdout) never takes the screen with it.
    const int tty_fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    std::FILE* tty = tty_fd >= 0 ? fdopen(tty_fd, "w") : nullptr;
    if (!tty) {
        if (tty_fd >= 0) close(tty_fd);
        return;
    }
    headless_mode = !display::open(tty, stdin, nullptr);
    if (!headless_mode) refresh_screen();
}

bool headless() { return headless_mode; }

void refresh_screen() {
    drain_captured_output();
    display::paint();
}

void suspend_terminal() {
    drain_captured_output();
    display::paint();
    display::suspend();
    point_stdout_at(real_stdout_fd);
    if (keyscript::loaded()) keyscript::save();
}

void resume_terminal() {
    if (keyscript::loaded()) keyscript::reload();
    point_stdout_at(capture_fd);
    display::resume();
}

void capture_stdout() {
    if (capture_fd >= 0) return;
    const int fd = memfd_create("erc-stdout", MFD_CLOEXEC);
    if (fd < 0) return;
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_APPEND);
    real_stdout_fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (real_stdout_fd < 0) {
        close(fd);
        return;
    }
    capture_fd = fd;
    point_stdout_at(capture_fd);
    at_exit(restore_terminal);
}

void drain_captured_output() {
    const std::string bytes = take_captured();
    if (!bytes.empty()) tty_write(bytes.data(), bytes.size());
}

// The DOS console writer: a line feed also returns the carriage, as the
// programs' text-mode standard output did.
void tty_write(const char* text, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const auto ch = static_cast<std::uint8_t>(text[i]);
        switch (ch) {
            case '\r': cursor_col = 0; break;
            case '\n': new_line(); break;
            case '\b':
                if (cursor_col > 0) --cursor_col;
                break;
            case '\t':
                do put_tty_char(' ');
                while (cursor_col % 8 != 0);
                break;
            case 7: tty_bell(); break;
            default: put_tty_char(ch); break;
        }
    }
}

void tty_bell() {
    ++beeps;
    display::bell();
}

unsigned beep_count() { return beeps; }

}  // namespace host
