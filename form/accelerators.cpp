// form/accelerators: the key lists that pick the choices of a choice group.
#include "form/model.h"

namespace form {

const std::array<std::string_view, 15> accelerator_lists = {
    "YNyn",          // 0
    "12",            // 1
    "123",           // 2
    "1234",          // 3
    "12345",         // 4
    "123456",        // 5
    "1234567",       // 6
    "12345678",      // 7
    "123456789",     // 8
    "12N",           // 9
    "1234N",         // 10
    "1234NUP",       // 11
    " 0123456789A",  // 12
    "Area",          // 13
    "A",             // 14
};

}  // namespace form
