// host/doscmd_table: the built-in command names and the functions that carry them out.
#include "host/doscmd_builtins.h"

#include <array>

namespace host {
namespace {

struct builtin_entry {
  std::string_view name;
  dos_builtin_fn fn;
};

constexpr std::array<builtin_entry, 15> builtins = {{
    {"CD", dos_cd},       {"CHDIR", dos_cd},    {"COPY", dos_copy},   {"DEL", dos_del},
    {"ECHO", dos_echo},   {"ERASE", dos_del},   {"IF", dos_if},       {"MD", dos_md},
    {"MKDIR", dos_md},    {"RD", dos_rd},       {"REN", dos_ren},     {"RENAME", dos_ren},
    {"RMDIR", dos_rd},    {"SET", dos_set},     {"TYPE", dos_type},
}};

}  // namespace

dos_builtin_fn find_dos_builtin(std::string_view upper_name) {
  for (const builtin_entry& b : builtins)
    if (b.name == upper_name) return b.fn;
  return nullptr;
}

}  // namespace host
