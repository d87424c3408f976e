// exchange/lzw_layer: the byte layer the compressed-file streams stack on, over memory or a DOS file.
#include "exchange/lzw_layer.h"

namespace exchange {
namespace {

// Ends the layer stack in memory or in a DOS file: a file to read is loaded whole before its first
// byte is served, while bytes for a file are gathered and passed on in blocks. A failed block
// write sticks, so later puts return -1 and close aborts instead of committing.
constexpr std::size_t sink_chunk = 4096;

}  // namespace

int memory_source::get_char() {
  if (pos_ >= bytes_.size()) {
    eof_ = true;
    return -1;
  }
  // The cast keeps a stored FF from coming back as -1, the end mark.
  return static_cast<unsigned char>(bytes_[pos_++]);
}

int memory_sink::put_char(int c) {
  out_.push_back(static_cast<char>(c));
  return c & 0xFF;
}

int dos_file_sink::put_char(int c) {
  if (error_) return -1;
  pending_.push_back(static_cast<char>(c));
  if (pending_.size() >= sink_chunk) {
    error_ = file_.write(pending_) != host::doserr::ok;
    pending_.clear();
  }
  return error_ ? -1 : c & 0xFF;
}

int dos_file_sink::close() {
  if (!error_ && !pending_.empty()) error_ = file_.write(pending_) != host::doserr::ok;
  pending_.clear();
  if (error_) {
    file_.abort();
    return -1;
  }
  error_ = file_.commit() != host::doserr::ok;
  return error_ ? -1 : 0;
}

std::unique_ptr<byte_layer> open_dos_file(std::string_view dos_path, bool write, int& dos_error) {
  if (write) {
    auto sink = std::make_unique<dos_file_sink>();
    dos_error = sink->open(dos_path);
    if (dos_error != host::doserr::ok) return nullptr;
    return sink;
  }
  std::string bytes;
  dos_error = host::read_whole_file(dos_path, bytes);
  if (dos_error != host::doserr::ok) return nullptr;
  return std::make_unique<memory_source>(std::move(bytes));
}

}  // namespace exchange
