// exchange/lzw_layer: the byte layer the compressed-file streams stack on, over memory or a DOS file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/dosfile.h"

namespace exchange {

// One layer of a compressed-file stream, read or written a byte at a time.
// Each layer owns the one below it, and closing it closes that one too.
class byte_layer {
 public:
  virtual ~byte_layer() = default;
  virtual int get_char() = 0;      // the next byte, or -1 at the end or on an error
  virtual int put_char(int c) = 0;  // the byte written, or -1
  virtual int close() = 0;          // 0, or -1 when something could not be read or stored
  virtual bool eof() const = 0;
  virtual bool error() const = 0;
};

// Reads bytes the caller keeps alive, or bytes it owns.
class memory_source : public byte_layer {
 public:
  explicit memory_source(std::string_view bytes) : bytes_(bytes) {}
  explicit memory_source(std::string&& owned) : owned_(std::move(owned)), bytes_(owned_) {}
  memory_source(const memory_source&) = delete;
  memory_source& operator=(const memory_source&) = delete;

  int get_char() override;
  int put_char(int) override { return -1; }
  int close() override { return 0; }
  bool eof() const override { return eof_; }
  bool error() const override { return false; }

 private:
  std::string owned_;
  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool eof_ = false;
};

// Appends to a string of the caller's.
class memory_sink : public byte_layer {
 public:
  explicit memory_sink(std::string& out) : out_(out) {}
  int get_char() override { return -1; }
  int put_char(int c) override;
  int close() override { return 0; }
  bool eof() const override { return false; }
  bool error() const override { return false; }

 private:
  std::string& out_;
};

// A stored file is written through a replacement temporary: the old file
// stays as it was until close has stored the whole new one.
class dos_file_sink : public byte_layer {
 public:
  int open(std::string_view dos_path) { return file_.open(dos_path); }
  int get_char() override { return -1; }
  int put_char(int c) override;
  int close() override;
  bool eof() const override { return false; }
  bool error() const override { return error_; }

 private:
  host::file_replacer file_;
  std::string pending_;
  bool error_ = false;
};

// The file at a DOS path for reading (read whole: drawings are small) or
// writing; null with the DOS error when it cannot be opened.
std::unique_ptr<byte_layer> open_dos_file(std::string_view dos_path, bool write, int& dos_error);

}  // namespace exchange
