// exchange/lzw_stream: LZW coding with 12-bit codes packed in pairs, read or written a character at a time.
#pragma once

#include <memory>
#include <string_view>

#include "exchange/lzw_layer.h"
#include "exchange/lzw_table.h"

namespace exchange {

class lzwc_stream : public byte_layer {
 public:
  // Mode "r" or "w", optionally followed by "b"; null for any other mode.
  static std::unique_ptr<lzwc_stream> open(std::unique_ptr<byte_layer> file, std::string_view mode);
  lzwc_stream(std::unique_ptr<byte_layer> file, bool writable) : file_(std::move(file)), writable_(writable) {}

  int get_char() override;
  int put_char(int c) override { return lzwcPutChar(c); }
  int lzwcPutChar(int c);
  // Writes the current string and a held-back code, then closes the file.
  int close() override;
  bool eof() const override { return eof_; }
  bool error() const override { return error_; }

  const lzw_table& table() const { return table_; }

 private:
  int GetIndex();
  void put_code(int code);
  // Starts producing the string of a code just read; false when it has none.
  bool start_string(int code);

  std::unique_ptr<byte_layer> file_;
  bool writable_;
  bool eof_ = false;
  bool error_ = false;
  bool closed_ = false;
  lzw_table table_;

  bool outputting_ = false;
  int out_index_ = -1;
  int previous_ = -1;
  bool second_pending_ = false;
  int second_code_ = 0;

  bool have_current_ = false;
  int current_ = 0;
  bool first_pending_ = false;
  int first_code_ = 0;
};

}  // namespace exchange
