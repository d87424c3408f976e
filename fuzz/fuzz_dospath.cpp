// fuzz/fuzz_dospath: DOS path resolution, device names, word splitting and the ERC_DRIVES / ERC_DEVICES readers on arbitrary bytes.
#include "host/devices.h"
#include "host/dosfile.h"
#include "host/dospath.h"
#include "host/exec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds the directory on the first call and returns the same path afterwards, or /tmp itself when
// mkdtemp fails. The mixed-case Data directory and a link leading outside the tree give path
// lookup real entries to meet.
const std::string& scratch_root() {
  static const std::string root = [] {
    char tmpl[] = "/tmp/erc-fuzz-XXXXXX";
    std::string r = mkdtemp(tmpl) ? tmpl : "/tmp";
    mkdir((r + "/Data").c_str(), 0755);
    symlink("/etc", (r + "/ESCAPE").c_str());
    return r;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the reader and the rest is its text: 4 % 3 = 1 goes to the device map.
  const int mode = data[0] % 3;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string env_text = text.substr(0, text.find('\0'));  // what an environment can hold
  std::string out;
  switch (mode) {
    case 0:
      setenv("ERC_DRIVES", env_text.c_str(), 1);
      host::dos_reset();
      host::dos_init();
      host::dos_to_host("C:\\DATA\\X", out, true);
      host::current_dir(host::current_drive());
      break;
    case 1: {
      setenv("ERC_DEVICES", env_text.c_str(), 1);
      // NUL is answered before the map is read, so the other names exercise the map reader; PRN
      // and AUX read it a second time when they have no entry of their own.
      for (const char* dev : {"PRN", "LPT1", "LPT2", "AUX", "COM1", "CON", "NUL"}) host::device_target_of(dev);
      break;
    }
    default: {
      static bool mapped = false;
      if (!mapped) {
        setenv("ERC_DRIVES", ("C=" + scratch_root()).c_str(), 1);
        host::dos_reset();
        host::dos_init();
        mapped = true;
      }
      // These calls get the uncut text, so zero bytes inside a path or name reach them too.
      host::dos_to_host(text, out);
      host::dos_to_host(text, out, true);
      host::dos_full_path(text, out);
      host::device_name(text);
      host::split_dos_args(text);
      host::valid_83_name(text);
      host::match_83(text, "ELM12.ERC");
      break;
    }
  }
  return 0;
}
