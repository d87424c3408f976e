#include "console/fatal.h"

#include "host/process.h"
#include "host/terminal.h"

#include <cstdint>

namespace console {
namespace {

fatal_fn fatal_handler = nullptr;
save_fn save_handler = nullptr;
bool loop_mark = false;

// Without a program's own exit routine the message still reaches the user
// on the message row before the process ends.
[[noreturn]] void default_fatal(int code, const std::string& message) {
    std::uint8_t* row = host::cell(23, 0);
    for (std::size_t i = 0; i < message.size() && i < host::screen_cols * 2; ++i) {
        row[i * 2] = static_cast<std::uint8_t>(message[i]);
        row[i * 2 + 1] = 0x07;
    }
    host::exit_process(code);
}

}  // namespace

void set_fatal_handler(fatal_fn fn) { fatal_handler = fn; }

void fatal_exit(int code, const std::string& message) {
    if (fatal_handler) fatal_handler(code, message);
    // A handler that returns would let the caller run on in a broken state.
    default_fatal(code, message);
}

void set_main_loop_mark(bool on) { loop_mark = on; }
bool main_loop_mark() { return loop_mark; }

void set_save_report_handler(save_fn fn) { save_handler = fn; }

void save_report_before_stop(bool with_retry) {
    if (loop_mark && save_handler) save_handler(with_retry);
}

}  // namespace console
