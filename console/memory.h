// console/memory: heap blocks and the 4096-byte scratch stack, both ending the program cleanly (exit 8) when they run out.
#pragma once

#include <cstddef>
#include <cstdlib>

namespace console {

// A heap block of size bytes (free it with free_and_clear). When the heap
// refuses, an open report is saved first (asking Abort/Retry while that
// fails) and the program stops with exit code 8.
void* alloc_or_stop(std::size_t size);

// Linux hands out memory it does not have, so exhaustion is made visible
// by a ceiling: a request above it fails as a refused malloc would.
// 0 removes the ceiling (the default).
void set_heap_limit(std::size_t bytes);

template <typename T>
void free_and_clear(T*& block) {
    if (block) {
        std::free(block);
        block = nullptr;
    }
}

// The scratch stack: blocks come from one 4096-byte buffer in stack order.
// scratch_alloc returns the top (as an empty string when size > 0) and
// raises it; running past the end saves the report once and stops with
// exit code 8. scratch_release drops the block and everything taken after
// it; a pointer outside the used part is ignored.
constexpr std::size_t scratch_size = 4096;
char* scratch_alloc(std::size_t size);
void scratch_release(const char* block);
void scratch_reset();
std::size_t scratch_left();

}  // namespace console
