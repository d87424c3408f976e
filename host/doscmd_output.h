// host/doscmd_output: where the built-in interpreter's text goes: standard output or a redirection target on a DOS path.
#pragma once

#include <string_view>

#include "host/doscmd_parse.h"

namespace host {

class dos_output {
 public:
  dos_output() = default;
  ~dos_output() { close(); }
  dos_output(const dos_output&) = delete;
  dos_output& operator=(const dos_output&) = delete;

  // Standard output unless the redirection names a file or a device; ">>"
  // appends to a file that exists. DOS error code.
  int open(const dos_redirection& redirect);
  void write(std::string_view bytes);
  // A line of DOS text: CR LF at its end, as COMMAND.COM wrote it.
  void line(std::string_view text);
  // The first write error (or that of closing a device), else 0.
  int close();
  int error() const { return error_; }

 private:
  int handle_ = -1;
  int error_ = 0;
};

}  // namespace host
