// host/devices: PRN, LPT1-3, CON, AUX, COM1-2 and NUL mapped to host files or commands, with DOS critical errors on failure.
#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace host {

// Critical-error codes (what DOS handed its critical-error handler).
namespace crit {
constexpr int drive_not_ready = 2, out_of_paper = 9, write_fault = 0x0A;
}

enum class critical_action { retry, fail, quit };
// The program's handler decides; without one every critical error fails the call.
using critical_error_fn = critical_action (*)(int code, std::string_view device);
void set_critical_error_handler(critical_error_fn fn);

// Where a device's bytes go. ERC_DEVICES maps names to a host file
// (appended) or "|command" (the bytes on its standard input):
// "LPT1=|lp -o raw;PRN=/home/ann/print.out". PRN is LPT1 and AUX is COM1
// unless mapped themselves; an unmapped CON, LPTn or COMn goes to the file
// "<NAME>.PRN" in the directory ERC_DATA_HOST names (else the host working
// directory); NUL discards.
struct device_target {
  enum class kind { discard, file, command } how = kind::discard;
  std::string where;  // host file or command text
};
device_target device_target_of(std::string_view device);

// One open device, as DOS kept it behind a handle. Cooked (the default)
// stops every write at the first Ctrl-Z, as DOS did; raw passes every byte.
class device_stream {
 public:
  device_stream() = default;
  ~device_stream();
  device_stream(const device_stream&) = delete;
  device_stream& operator=(const device_stream&) = delete;

  int open(std::string_view device);  // DOS error code
  // Writes the bytes (or those before a Ctrl-Z when cooked); `written` is
  // the count DOS reports. A failure goes through the critical-error handler.
  int write(std::string_view bytes, std::size_t& written);
  // Waits for a spool command; a command that failed is a write fault.
  int close();

  bool raw = false;
  const std::string& name() const { return name_; }

 private:
  int start();
  int finish();
  std::string name_;
  device_target target_;
  int fd_ = -1;
  pid_t child_ = -1;
};

// Opens, writes raw and closes: the print-screen key's path to PRN.
int write_to_device(std::string_view device, std::string_view bytes);

}  // namespace host
