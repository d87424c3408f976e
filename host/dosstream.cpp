// host/dosstream: whole-file reads, streams on DOS paths and the DOS text line reader.
#include "host/dosfile.h"

#include <cerrno>
#include <string>

namespace host {

// Opens DOS paths as C streams and reads them whole or by the line. dos_fopen resolves the path,
// and this function drains the stream it returns; read_text_line works on a stream the caller
// already holds.
int read_whole_file(std::string_view dos_path, std::string& bytes) {
  bytes.clear();
  std::FILE* f = nullptr;
  int rc = dos_fopen(dos_path, "rb", f);
  if (rc != doserr::ok) return rc;
  char buf[8192];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  return failed ? doserr::read_fault : doserr::ok;
}

int dos_fopen(std::string_view dos_path, const char* mode, std::FILE*& stream) {
  stream = nullptr;
  if (!device_name(dos_path).empty()) return doserr::access_denied;
  std::string m = mode;
  // Only "w" and "a" modes may name a missing file; "r+" still needs an existing one.
  const bool create = m.find_first_of("wa") != std::string::npos;
  std::string host;
  int rc = dos_to_host(dos_path, host, create);
  if (rc != doserr::ok) return rc;
  // The added "e" closes the stream's descriptor on exec, so started programs do not inherit it.
  stream = std::fopen(host.c_str(), (m + "e").c_str());
  if (!stream) return doserr_from_errno(errno);
  return doserr::ok;
}

bool read_text_line(std::FILE* stream, std::string& line, std::size_t max) {
  line.clear();
  bool any = false;
  int c;
  while ((c = std::getc(stream)) != EOF) {
    if (c == 0x1a) {
      // Ctrl-Z ends a DOS text; keep it so that every later read ends too.
      std::ungetc(c, stream);
      break;
    }
    any = true;
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > max) line.resize(max);
      return true;
    }
    // One character beyond `max` is kept so that a CR there can still be removed: with max 3,
    // "ABC" CR LF yields "ABC".
    if (line.size() <= max) line += static_cast<char>(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > max) line.resize(max);
  // A last line without a line end still counts; false means nothing was read before the end.
  return any;
}

}  // namespace host
