// exchange/lzw_stream: LZW coding with 12-bit codes packed in pairs, read or written a character at a time.
#include "exchange/lzw_stream.h"

#include "console/fatal.h"

namespace exchange {

std::unique_ptr<lzwc_stream> lzwc_stream::open(std::unique_ptr<byte_layer> file, std::string_view mode) {
  if (!file || mode.empty() || mode.size() > 2 || (mode[0] != 'r' && mode[0] != 'w')) return nullptr;
  if (mode.size() == 2 && mode[1] != 'b') return nullptr;
  return std::make_unique<lzwc_stream>(std::move(file), mode[0] == 'w');
}

int lzwc_stream::GetIndex() {
  if (outputting_) console::fatal_exit(1, "Invalid call to lzwc:GetIndex()");
  if (second_pending_) {
    second_pending_ = false;
    return second_code_;
  }
  const int b0 = file_->get_char();
  const int b1 = b0 < 0 ? -1 : file_->get_char();
  if (b1 < 0) return -1;
  const int b2 = file_->get_char();
  if (b2 >= 0) {
    second_code_ = b2 | ((b1 & 0x0F) << 8);
    second_pending_ = true;
  }
  return b0 | ((b1 >> 4) << 8);
}

bool lzwc_stream::start_string(int code) {
  if (previous_ >= 0) {
    // An empty slot is the string this very step defines: previous + its own first character.
    const int ch = table_.occupied(code) ? table_.at(code).first : table_.at(previous_).first;
    table_.AddToTable(previous_, ch);
  }
  if (!table_.occupied(code)) return false;
  previous_ = code;
  // Prefix links lead back to the single character; the output links are
  // set on the way so the string can be produced from its start.
  table_.at(code).link = -1;
  int i = code;
  for (int steps = 0; table_.at(i).prefix != -1; ++steps) {
    const int p = table_.at(i).prefix;
    if (!table_.occupied(p) || steps >= lzw_table::size) return false;
    table_.at(p).link = static_cast<std::int16_t>(i);
    i = p;
  }
  out_index_ = i;
  outputting_ = true;
  return true;
}

int lzwc_stream::get_char() {
  if (writable_ || closed_ || eof_ || error_) return -1;
  if (!outputting_) {
    const int code = GetIndex();
    if (code < 0) {
      eof_ = true;
      error_ = file_->error();
      return -1;
    }
    if (!start_string(code)) {
      error_ = true;
      return -1;
    }
  }
  const lzw_table::element& e = table_.at(out_index_);
  if (e.link == -1)
    outputting_ = false;
  else
    out_index_ = e.link;
  return e.suffix;
}

void lzwc_stream::put_code(int code) {
  if (!first_pending_) {
    first_code_ = code;
    first_pending_ = true;
    return;
  }
  first_pending_ = false;
  const int bytes[3] = {first_code_ & 0xFF, ((first_code_ >> 8) << 4) | (code >> 8), code & 0xFF};
  for (int b : bytes)
    if (file_->put_char(b) < 0) error_ = true;
}

int lzwc_stream::lzwcPutChar(int c) {
  if (!writable_ || closed_ || error_) return -1;
  c &= 0xFF;
  if (have_current_) {
    const int longer = table_.lookup(current_, c);
    if (longer >= 0) {
      current_ = longer;
      return c;
    }
    put_code(current_);
    table_.AddToTable(current_, c);
  }
  current_ = table_.lookup(-1, c);
  if (current_ < 0) console::fatal_exit(1, "Unable to find required index: lzwcPutChar()");
  have_current_ = true;
  return error_ ? -1 : c;
}

int lzwc_stream::close() {
  if (closed_) return -1;
  closed_ = true;
  if (writable_ && have_current_) {
    if (first_pending_) {
      put_code(current_);
    } else {
      for (int b : {current_ & 0xFF, (current_ >> 8) << 4})
        if (file_->put_char(b) < 0) error_ = true;
    }
    have_current_ = false;
  }
  const int rc = file_->close();
  // A write that failed must not pass for a stored file; a read error
  // was already reported by get character.
  return rc != 0 || (writable_ && error_) ? -1 : 0;
}

}  // namespace exchange
