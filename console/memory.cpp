#include "console/memory.h"

#include "console/fatal.h"

#include <array>
#include <functional>
#include <string>

namespace console {
namespace {

std::size_t heap_limit = 0;

std::array<char, scratch_size> scratch{};
std::size_t scratch_top = 0;

}  // namespace

void set_heap_limit(std::size_t bytes) { heap_limit = bytes; }

void* alloc_or_stop(std::size_t size) {
    void* block = nullptr;
    // malloc(0) may legally return null; a one-byte block keeps "null means
    // refused" true for every caller.
    if (heap_limit == 0 || size <= heap_limit) block = std::malloc(size ? size : 1);
    if (block) return block;
    save_report_before_stop(true);
    fatal_exit(8, "\a\r\nMemory allocation error.\r\nmalloc()=0, size=" + std::to_string(size) + "\n");
}

char* scratch_alloc(std::size_t size) {
    const std::size_t left = scratch_size - scratch_top;
    if (size > left) {
        save_report_before_stop(false);
        fatal_exit(8, "\a\r\nBuffer allocation error.\r\nget_buf()=" + std::to_string(left) +
                          ", size=" + std::to_string(size) + "\n");
    }
    char* block = scratch.data() + scratch_top;
    // A zero-size block at the very end has no byte for the NUL.
    if (size > 0) *block = '\0';
    scratch_top += size;
    return block;
}

void scratch_release(const char* block) {
    // Any pointer may come in, so compare with std::less: a plain < between
    // unrelated objects has no defined order.
    const char* start = scratch.data();
    const std::less<const char*> before;
    if (!before(block, start) && before(block, start + scratch_top))
        scratch_top = static_cast<std::size_t>(block - start);
}

void scratch_reset() { scratch_top = 0; }

std::size_t scratch_left() { return scratch_size - scratch_top; }

}  // namespace console
