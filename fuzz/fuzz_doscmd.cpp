// fuzz/fuzz_doscmd: the interpreter's command-line parser (expansion, redirections, words) on arbitrary bytes; nothing is run.
#include "host/doscmd_builtins.h"
#include "host/doscmd_parse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    // Values holding the interpreter's own syntax, so that expansion meets it.
    setenv("ERC_ENV_A", "x > y \"z", 1);
    setenv("ERC_ENV_B", "%A%|<", 1);
    setenv("ERC_ENV_PATH", "C:\\BIN", 1);
    return true;
  }();
  (void)ready;
  std::string_view line(reinterpret_cast<const char*>(data), size);
  host::dos_command cmd = host::parse_dos_command(line);
  host::dos_words(cmd.tail);
  std::size_t pos = 0;
  std::string word;
  while (host::next_dos_word(cmd.tail, pos, word)) host::parse_dos_words(cmd.tail.substr(pos));
  host::expand_for_host_shell(line);
  if (cmd.words.size() >= 1) host::apply_83_pattern(cmd.name, cmd.words[0]);
  return 0;
}
