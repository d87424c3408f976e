// form/report_state: the one instance of the open report's state.
#include "form/report_state.h"

namespace form {

report_state& report() {
    static report_state state;
    return state;
}

}  // namespace form
