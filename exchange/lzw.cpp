// exchange/lzw: compressed files (run-length then LZW coded) through stdio-like cf handles, and whole buffers and files.
#include "exchange/lzw.h"

#include <algorithm>
#include <array>
#include <memory>

#include "console/fatal.h"
#include "exchange/lzw_layer.h"
#include "exchange/lzw_runlength.h"
#include "exchange/lzw_stream.h"
#include "host/dosfile.h"

namespace exchange {

// used with a null stream is a state of its own: the open failed, but the slot stays taken until
// it is closed or the table is reset.
struct cf_file {
  bool used = false;
  std::unique_ptr<byte_layer> stream;  // null while the handle is empty
};

namespace {

// The handles given to callers are pointers into this table, so at most three files are open at
// once.
std::array<cf_file, 3> handles;

// The run-length layer over the LZW layer over `file`; null when a layer refuses.
std::unique_ptr<byte_layer> open_stack(std::unique_ptr<byte_layer> file, std::string_view mode) {
  // Written bytes are run-length coded first, then LZW coded, then stored; reading undoes the two
  // in reverse. Each layer takes over the one below it.
  auto lzw = lzwc_stream::open(std::move(file), mode);
  if (!lzw) return nullptr;
  return rl_stream::open(std::move(lzw), mode);
}

// Compares addresses before touching the handle, so a null or foreign pointer gives null and is
// never dereferenced.
byte_layer* stream_of(cf_file* handle) {
  for (cf_file& h : handles)
    if (&h == handle && h.used) return h.stream.get();
  return nullptr;
}

std::size_t whole_items(std::size_t item_size, std::size_t item_count, std::size_t room) {
  if (item_size == 0) return 0;
  // Dividing the room avoids a product that could overflow, and keeps the byte count inside the
  // buffer: 10 items of 4 bytes with room for 30 become 7 items, 28 bytes.
  return std::min(item_count, room / item_size);
}

// Decodes everything `stream` yields into `data`, at most `max_size` bytes.
bool drain(byte_layer& stream, std::string& data, std::size_t max_size) {
  for (int c; (c = stream.get_char()) >= 0;) {
    // Tested only once another byte has arrived, so a stream of exactly max_size bytes succeeds
    // and one byte more fails.
    if (data.size() >= max_size) return false;
    data.push_back(static_cast<char>(c));
  }
  // A negative get_char ends the loop for the end of the data and for a fault alike; error() tells
  // them apart.
  return !stream.error();
}

}  // namespace

// Empties the table without calling close on the streams, so no failure is reported here, unlike
// cfTerm.
void cfInit() {
  for (cf_file& h : handles) h = cf_file{};
}

void cfTerm() {
  bool failed = false;
  for (cf_file& h : handles) {
    // A failure is only noted, so the remaining handles are still closed before the program ends.
    if (h.stream && h.stream->close() != 0) failed = true;
    h = cf_file{};
  }
  if (failed) console::fatal_exit(1, "Unable to close files in cf.c:cfTerm()");
}

// Null means that no slot was free. A file that cannot be opened still gives a handle, one without
// a stream: reads and writes on it return 0 or -1, cfEof returns 1, and it needs cfClose to free
// the slot.
cf_file* cfOpen(std::string_view dos_path, std::string_view mode) {
  cf_file* free_handle = nullptr;
  for (cf_file& h : handles)
    if (!h.used) {
      free_handle = &h;
      break;
    }
  if (!free_handle) return nullptr;
  free_handle->used = true;
  int dos_error = host::doserr::ok;
  // The layers check the rest of the mode; an "r" or "w" is needed to know how to open the file.
  if (!mode.empty() && (mode[0] == 'r' || mode[0] == 'w'))
    if (auto file = open_dos_file(dos_path, mode[0] == 'w', dos_error))
      free_handle->stream = open_stack(std::move(file), mode);
  return free_handle;
}

int cfClose(cf_file* handle) {
  byte_layer* s = stream_of(handle);
  // Close before the reset below, which destroys the stream. The slot is freed even when close
  // fails.
  const int rc = s ? s->close() : -1;
  for (cf_file& h : handles)
    if (&h == handle) h = cf_file{};
  return rc;
}

std::size_t cfRead(std::span<std::uint8_t> buffer, std::size_t item_size, std::size_t item_count, cf_file* handle) {
  byte_layer* s = stream_of(handle);
  const std::size_t items = whole_items(item_size, item_count, buffer.size());
  if (!s) return 0;
  std::size_t n = 0;
  for (; n < items * item_size; ++n) {
    const int c = s->get_char();
    if (c < 0) break;
    buffer[n] = static_cast<std::uint8_t>(c);
  }
  // Counts complete items only: 10 bytes read as 4-byte items give 2, though the last 2 bytes are
  // already in the buffer and gone from the stream.
  return n / item_size;
}

std::size_t cfWrite(std::span<const std::uint8_t> buffer, std::size_t item_size, std::size_t item_count,
                    cf_file* handle) {
  byte_layer* s = stream_of(handle);
  const std::size_t items = whole_items(item_size, item_count, buffer.size());
  if (!s) return 0;
  std::size_t n = 0;
  for (; n < items * item_size; ++n)
    if (s->put_char(buffer[n]) < 0) break;
  return n / item_size;
}

int cfGetc(cf_file* handle) {
  byte_layer* s = stream_of(handle);
  return s ? s->get_char() : -1;
}

int cfPutc(int c, cf_file* handle) {
  byte_layer* s = stream_of(handle);
  return s ? s->put_char(c) : -1;
}

int cfEof(cf_file* handle) {
  byte_layer* s = stream_of(handle);
  return !s || s->eof() ? 1 : 0;
}

// Gives 0 when there is no stream, so a failed open shows in cfEof, not here.
int cfError(cf_file* handle) {
  byte_layer* s = stream_of(handle);
  return s && s->error() ? 1 : 0;
}

std::string lzw_compress(std::string_view data) {
  std::string stored;
  auto stream = open_stack(std::make_unique<memory_sink>(stored), "wb");
  // Unsigned, because a signed char would hand byte 255 to put_char as -1.
  for (unsigned char c : data) stream->put_char(c);
  // The sink fills stored, so the stream has to be closed before stored is returned.
  stream->close();
  return stored;
}

// On false, data may hold the part decoded so far.
bool lzw_decompress(std::string_view stored, std::string& data, std::size_t max_size) {
  data.clear();
  auto stream = open_stack(std::make_unique<memory_source>(stored), "rb");
  return stream && drain(*stream, data, max_size);
}

// A failed open returns its own DOS error; later failures are reported as write_fault.
int write_compressed_file(std::string_view dos_path, std::string_view data) {
  int dos_error = host::doserr::ok;
  auto file = open_dos_file(dos_path, true, dos_error);
  if (!file) return dos_error;
  auto stream = open_stack(std::move(file), "wb");
  if (!stream) return host::doserr::write_fault;
  for (unsigned char c : data)
    if (stream->put_char(c) < 0) break;
  return stream->close() == 0 ? host::doserr::ok : host::doserr::write_fault;
}

int read_compressed_file(std::string_view dos_path, std::string& data, std::size_t max_size) {
  data.clear();
  int dos_error = host::doserr::ok;
  auto file = open_dos_file(dos_path, false, dos_error);
  if (!file) return dos_error;
  auto stream = open_stack(std::move(file), "rb");
  // Damaged data and data longer than max_size both come back as read_fault.
  return stream && drain(*stream, data, max_size) ? host::doserr::ok : host::doserr::read_fault;
}

}  // namespace exchange
