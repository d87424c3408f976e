/*
 * Reads and writes single fields of the shell block by offset, fetching the block afresh on every
 * call; until a segment is accepted, reads give empty or zero and writes do nothing.
 */
#include "shell/block.h"

#include "shell/segment.h"

namespace shell {

std::uint8_t* block() {
    std::uint8_t* seg = validated_segment();
    return seg ? seg + seg_block : nullptr;
}

std::string block_string(std::size_t offset, std::size_t size) {
    const std::uint8_t* b = block();
    std::string s;
    if (!b) return s;
    // A field that fills its whole size needs no NUL, and the block's end cuts off any field.
    for (std::size_t i = 0; i < size && offset + i < block_size && b[offset + i]; ++i)
        s.push_back(static_cast<char>(b[offset + i]));
    return s;
}

std::uint8_t block_byte(std::size_t offset) {
    const std::uint8_t* b = block();
    return b && offset < block_size ? b[offset] : 0;
}

void set_block_byte(std::size_t offset, std::uint8_t value) {
    std::uint8_t* b = block();
    if (b && offset < block_size) b[offset] = value;
}

}  // namespace shell
