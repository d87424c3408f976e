// The exit path: cleanups in reverse order, the script-end and hangup handlers.
#include "host/process.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <array>
#include <cstddef>

#include "host/keys.h"

namespace host {
namespace {

// Plain storage without a destructor: the list must outlive the static
// objects that the C library's exit handlers tear down around it.
constexpr std::size_t max_cleanups = 64;
std::array<cleanup_fn, max_cleanups> cleanups{};
std::size_t cleanup_count = 0;

script_end_fn script_end_handler = nullptr;
hangup_fn hangup_handler = nullptr;
volatile std::sig_atomic_t hangup_pending = 0;

// Each cleanup is taken off the list before it runs, so a cleanup that ends
// the process itself (or fails and calls exit_process) only continues the
// shutdown with the ones left.
void run_cleanups() {
    while (cleanup_count > 0) {
        cleanup_fn fn = cleanups[--cleanup_count];
        fn();
    }
}

extern "C" void on_hangup_signal(int) { hangup_pending = 1; }

}  // namespace

void at_exit(cleanup_fn fn) {
    static bool hooked = false;
    if (!hooked) {
        // A program that returns from main still restores the terminal.
        std::atexit(run_cleanups);
        hooked = true;
    }
    for (std::size_t i = 0; i < cleanup_count; ++i)
        if (cleanups[i] == fn) return;
    if (cleanup_count < max_cleanups) cleanups[cleanup_count++] = fn;
}

void exit_process(int code) {
    run_cleanups();
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}

void set_script_end_handler(script_end_fn fn) { script_end_handler = fn; }

void script_ended() {
    snap(false);
    if (script_end_handler) script_end_handler();
    exit_process(3);
}

void set_hangup_handler(hangup_fn fn) { hangup_handler = fn; }

void install_hangup_signals() {
    struct sigaction sa {};
    sa.sa_handler = on_hangup_signal;
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a blocking key read returns so the flag is seen.
    sa.sa_flags = 0;
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

void check_hangup() {
    if (!hangup_pending) return;
    hangup_pending = 0;
    if (hangup_handler) hangup_handler();
    exit_process(1);
}

}  // namespace host
