// exchange/lzw_table: the hashed code table shared by the LZW coder and decoder of the compressed drawing files.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace exchange {

// A code is the slot number of its string's element, so codes are not
// sequential; both sides must build the table in exactly the same order.
class lzw_table {
 public:
  static constexpr int size = 4096;

  struct element {
    std::int16_t prefix = -1;  // -1 for a single character
    std::int16_t next = -1;    // next element of the same hash chain, -1 at the end
    std::int16_t suffix = -1;  // -1 while the element is empty
    std::uint8_t first = 0;    // first character of the whole string
    std::int16_t link = -1;    // set while decoding, to walk a string forwards
  };

  // Emptied, then the single characters 0 to 255 added in that order.
  lzw_table();
  void reset();

  // Adds (prefix, character) unless it is present or the table is full;
  // a full table stays full, it is never cleared.
  void AddToTable(int prefix, int character);
  // The code of (prefix, character), or -1.
  int lookup(int prefix, int character) const;

  int count() const { return count_; }
  bool occupied(int code) const { return code >= 0 && code < size && (*elements_)[code].suffix != -1; }
  element& at(int code) { return (*elements_)[code]; }
  const element& at(int code) const { return (*elements_)[code]; }

  static int hash(int prefix, int character);

 private:
  std::unique_ptr<std::array<element, size>> elements_;
  int count_ = 0;
};

}  // namespace exchange
