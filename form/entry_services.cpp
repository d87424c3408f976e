/*
 * Holds the one shared callback table.
 */
#include "form/entry_services.h"

namespace form {

entry_services& services() {
    // Built on the first call, with each callback empty.
    static entry_services s;
    return s;
}

}  // namespace form
