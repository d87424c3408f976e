// exchange/lzw_table: the hashed code table shared by the LZW coder and decoder of the compressed drawing files.
#include "exchange/lzw_table.h"

#include "console/fatal.h"

namespace exchange {

// Stores strings as a prefix code plus one character, found by hashing the pair and following the
// next links. A new pair whose hash slot is taken goes to the next empty slot and is linked to the
// end of the chain, so its code depends on what was added before it. Single characters are seeded
// first because longer strings copy their first character from the prefix's element.
lzw_table::lzw_table() : elements_(std::make_unique<std::array<element, size>>()) { reset(); }

void lzw_table::reset() {
  elements_->fill(element{});
  count_ = 0;
  for (int c = 0; c < 256; ++c) AddToTable(-1, c);
}

int lzw_table::hash(int prefix, int character) {
  unsigned v = (static_cast<unsigned>(prefix) << 1) & 0xFFFFu;
  if (v & 0x1000u) v |= 1u;
  v ^= static_cast<unsigned>(character) & 0xFFFFu;
  // For prefix -1 and character 0 the value is FFFE, then FFFF with bit 0 set; the product keeps
  // 61C9, whose upper 12 bits give slot 61C (1564).
  v = (v * 0x9E37u) & 0xFFFFu;
  return static_cast<int>(v >> 4);
}

void lzw_table::AddToTable(int prefix, int character) {
  if (count_ >= size) return;
  auto& el = *elements_;
  int i = hash(prefix, character);
  while (el[i].suffix != -1 && !(el[i].prefix == prefix && el[i].suffix == character) && el[i].next != -1)
    i = el[i].next;
  if (el[i].suffix != -1) {
    if (el[i].prefix == prefix && el[i].suffix == character) return;
    // End of the chain: the next empty slot after it, wrapping round.
    int j = (i + 1) % size;
    while (j != i && el[j].suffix != -1) j = (j + 1) % size;
    if (j == i) console::fatal_exit(1, "Unable to find available element in lzwc.c:AddToTable()");
    el[i].next = static_cast<std::int16_t>(j);
    i = j;
  }
  element& e = el[i];
  e.prefix = static_cast<std::int16_t>(prefix);
  e.suffix = static_cast<std::int16_t>(character);
  e.first = prefix == -1 ? static_cast<std::uint8_t>(character) : el[prefix].first;
  e.next = -1;
  ++count_;
}

int lzw_table::lookup(int prefix, int character) const {
  const auto& el = *elements_;
  int i = hash(prefix, character);
  for (;;) {
    if (el[i].suffix == -1) return -1;
    if (el[i].prefix == prefix && el[i].suffix == character) return i;
    if (el[i].next == -1) return -1;
    i = el[i].next;
  }
}

}  // namespace exchange
