// exchange/lzw_runlength: the run-length layer under the LZW coding of the compressed files, with its five-character header.
#pragma once

#include <memory>
#include <string_view>

#include "exchange/lzw_layer.h"

namespace exchange {

class rl_stream : public byte_layer {
 public:
  static constexpr int version = 0x10;
  static constexpr int escape = 0xFF;
  static constexpr int max_run = 255;

  // Mode "r" or "w", optionally followed by "b" (byte counts, header "T")
  // or "a" (counts as two hex digits, header "F"; also a bare "w"). Reading
  // takes the count form from the header. Null for a bad mode, a failed
  // header write, or a header that is missing or not ours.
  static std::unique_ptr<rl_stream> open(std::unique_ptr<byte_layer> lower, std::string_view mode);
  rl_stream(std::unique_ptr<byte_layer> lower, bool writable, bool byte_counts)
      : lower_(std::move(lower)), writable_(writable), byte_counts_(byte_counts) {}

  int get_char() override;
  int put_char(int c) override;
  // Writes the pending run, then closes the layer below.
  int close() override;
  bool eof() const override { return eof_; }
  bool error() const override { return error_; }

 private:
  bool write_header();
  bool read_header();
  int read_hex_pair();
  void put_lower(int c);
  void flush_run();

  std::unique_ptr<byte_layer> lower_;
  bool writable_;
  bool byte_counts_;
  int escape_ = escape;
  int run_count_ = 0;
  int run_char_ = 0;
  bool eof_ = false;
  bool error_ = false;
  bool closed_ = false;
};

}  // namespace exchange
