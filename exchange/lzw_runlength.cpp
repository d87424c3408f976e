// exchange/lzw_runlength: the run-length layer under the LZW coding of the compressed files, with its five-character header.
#include "exchange/lzw_runlength.h"

namespace exchange {
namespace {

// Collapses runs of equal bytes on the way down and expands them on the way back, after a header
// that fixes the escape byte and the count form. Putting a byte only lengthens a pending run; a
// different byte, a run of 255 or close sends it to the layer below, so the last run is lost
// without close. Reading returns the first byte of a coded run at once and keeps the rest as a
// countdown. After an error both directions return -1.
constexpr char hex_digits[] = "0123456789abcdef";

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::unique_ptr<rl_stream> rl_stream::open(std::unique_ptr<byte_layer> lower, std::string_view mode) {
  if (!lower || mode.empty() || mode.size() > 2 || (mode[0] != 'r' && mode[0] != 'w')) return nullptr;
  if (mode.size() == 2 && mode[1] != 'b' && mode[1] != 'a') return nullptr;
  const bool writable = mode[0] == 'w';
  auto s = std::make_unique<rl_stream>(std::move(lower), writable, mode.size() == 2 && mode[1] == 'b');
  if (!(writable ? s->write_header() : s->read_header())) return nullptr;
  return s;
}

void rl_stream::put_lower(int c) {
  if (lower_->put_char(c) < 0) error_ = true;
}

bool rl_stream::write_header() {
  const char header[] = {hex_digits[version >> 4], hex_digits[version & 0xF], hex_digits[escape >> 4],
                         hex_digits[escape & 0xF], byte_counts_ ? 'T' : 'F'};
  for (char c : header)
    put_lower(c);
  return !error_;
}

int rl_stream::read_hex_pair() {
  const int hi = hex_value(lower_->get_char());
  const int lo = hi < 0 ? -1 : hex_value(lower_->get_char());
  return lo < 0 ? -1 : hi << 4 | lo;
}

bool rl_stream::read_header() {
  const int v = read_hex_pair();
  if (v < 0 || v > version) return false;
  escape_ = read_hex_pair();
  if (escape_ < 0) return false;
  const int kind = lower_->get_char();
  if (kind != 'T' && kind != 'F') return false;
  byte_counts_ = kind == 'T';
  return true;
}

int rl_stream::get_char() {
  if (writable_ || closed_ || eof_ || error_) return -1;
  if (run_count_ > 0) {
    --run_count_;
    return run_char_;
  }
  const int c = lower_->get_char();
  if (c < 0) {
    eof_ = true;
    error_ = lower_->error();
    return -1;
  }
  if (c != escape_) return c;
  const int count = byte_counts_ ? lower_->get_char() : read_hex_pair();
  const int ch = count < 0 ? -1 : lower_->get_char();
  if (ch < 0) {
    // A run cut off after its escape is a damaged stream, not its end.
    error_ = true;
    return -1;
  }
  run_char_ = ch;
  // One copy is returned now, so a count of 4 leaves 3; a count of 0 still yields one.
  run_count_ = count > 0 ? count - 1 : 0;
  return ch;
}

void rl_stream::flush_run() {
  if (run_count_ == 0) return;
  // A coded run takes 3 bytes, or 4 with hex digits, so only longer runs gain: four 41 become FF
  // 04 41, three are written plainly.
  const int least = byte_counts_ ? 4 : 5;
  // The escape byte is coded at any length: a single FF becomes FF 01 FF, since a plain one would
  // be read as the start of a run.
  if (run_count_ >= least || run_char_ == escape_) {
    put_lower(escape_);
    if (byte_counts_) {
      put_lower(run_count_);
    } else {
      put_lower(hex_digits[run_count_ >> 4]);
      put_lower(hex_digits[run_count_ & 0xF]);
    }
    put_lower(run_char_);
  } else {
    for (int i = 0; i < run_count_; ++i) put_lower(run_char_);
  }
  run_count_ = 0;
}

int rl_stream::put_char(int c) {
  if (!writable_ || closed_ || error_) return -1;
  c &= 0xFF;
  if (run_count_ > 0 && c != run_char_) flush_run();
  run_char_ = c;
  if (++run_count_ == max_run) flush_run();
  return error_ ? -1 : c;
}

int rl_stream::close() {
  if (closed_) return -1;
  closed_ = true;
  if (writable_) flush_run();
  const int rc = lower_->close();
  return rc != 0 || (writable_ && error_) ? -1 : 0;
}

}  // namespace exchange
