/*
 * Keeps one shared navigation state, built when nav() is first called.
 */
#include "form/nav_state.h"

namespace form {

nav_state& nav() {
    static nav_state s;
    return s;
}

}  // namespace form
