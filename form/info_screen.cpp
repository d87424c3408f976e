// form/info_screen: the technical information screen of Alt-T in the section menu.
#include "form/info_screen.h"

#include <unistd.h>

#include <string>

#include "console/keyboard.h"
#include "console/screen.h"
#include "form/file_util.h"
#include "form/pages.h"
#include "form/screen_store.h"
#include "host/terminal.h"
#include "shell/segment.h"

namespace form {

namespace {

constexpr const char* compile_version = "070792";

std::string swap_location(bool in_ems) {
    if (in_ems) return "EMS";
    // Both swap files stand in one directory; without a swap file the
    // values wait in memory.
    const std::string& path = screen_swap_path();
    return path.empty() ? "MEMORY" : directory_of(path);
}

long long free_system_memory() {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? static_cast<long long>(pages) * size : 0;
}

}  // namespace

void info_screen() {
    console::clear_screen(11);
    console::set_cursor(0, 0);
    // The PC's heap figures are the value budget: left, no stack figure,
    // and in use; segment registers do not exist here.
    const std::size_t used = value_bytes_in_use(), budget = value_budget();
    std::string text = "Form: " + std::string(form_title);
    text += "\nCompile version: " + std::string(compile_version);
    text += "\nRelease version: " + shell::release_version();
    text += "\n\nHeap: \n_memavl()=" + std::to_string(budget > used ? budget - used : 0) +
            " \nstackavail()=0 \nsbrk(0)=" + std::to_string(used);
    text += "\n\nFree system memory: " + std::to_string(free_system_memory()) + "   \nds=0 \ncs=0";
    text += "\n\nScreen Swap Location: " + swap_location(screens_in_ems());
    text += "\n\nAW Swap Location: " + swap_location(addenda_in_ems());
    host::tty_write(text);
    console::get_key();
    console::clear_screen(11);
}

}  // namespace form
