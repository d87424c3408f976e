#include "formfill/state.h"

namespace formfill {

run_state& state() {
    static run_state s;
    return s;
}

}  // namespace formfill
