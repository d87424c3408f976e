#include "formfill/leave.h"

#include "console/keyboard.h"
#include "console/screen.h"
#include "form/screen_store.h"
#include "host/process.h"

namespace formfill {

void leave_program(int code, const std::string& message) {
    // A script that runs out while we wait for Enter ends here again with
    // an empty message; that pass must go straight to the exit.
    static bool leaving = false;
    if (!message.empty() && !leaving) {
        leaving = true;
        console::put_text(23, 0, message.c_str(), 9);
        if (code != 0) {
            console::put_text(24, 0, "Hit RETURN when ready", 9);
            while (console::get_key() != console::key::enter) {
            }
        }
    }
    // The value buffers and the addendum pool are owned by their stores and
    // go with the process; the swap files would outlive it.
    form::delete_swap_files();
    console::cursor_normal();
    host::exit_process(code);
}

}  // namespace formfill
