// Arbitrary bytes as a compressed file must decode to an error or bounded
// data, never a crash or a hang; and any data must survive a compress and
// decompress unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "exchange/lzw.h"
#include "exchange/lzw_layer.h"
#include "exchange/lzw_stream.h"

namespace {

constexpr std::size_t bound = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  std::string out;
  exchange::lzw_decompress(bytes, out, bound);
  if (out.size() > bound) std::abort();

  // The LZW layer alone, so that streams whose run-length header is not
  // ours still reach the decoder's table.
  auto lzw = exchange::lzwc_stream::open(std::make_unique<exchange::memory_source>(bytes), "rb");
  std::size_t n = 0;
  while (lzw->get_char() >= 0)
    if (++n > bound) break;

  const std::string stored = exchange::lzw_compress(bytes);
  std::string back;
  if (!exchange::lzw_decompress(stored, back, size + 1) || back != bytes) std::abort();
  return 0;
}
