// Emulated expanded memory: handles own their logical pages; the page frame holds copies of the mapped ones.
#include "host/ems.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace host {
namespace {

// Hands out blocks of 16 KB pages by handle number and shows up to four of them at a time in one
// buffer that callers read and write directly. While a page is mapped, the buffer holds its
// current bytes, and the handle's own storage is stale until copy_out writes them back. The state
// sits in the single manager behind emm(), which reads the environment on first use; with a total
// of zero, page and handle calls fail with the internal error.
constexpr int max_handles = 255;

struct emm_handle {
    bool used = false;
    std::vector<std::uint8_t> pages;  // page_count * ems_page_bytes
    unsigned page_count() const { return static_cast<unsigned>(pages.size() / ems_page_bytes); }
};

struct mapping {
    // -1 means the window shows nothing, and logical then has no meaning.
    int handle = -1;
    unsigned logical = 0;
};

struct manager {
    bool initialised = false;
    unsigned total = 0;
    std::array<emm_handle, max_handles> handles;
    std::array<std::uint8_t, ems_page_bytes * ems_physical_pages> frame{};
    std::array<mapping, ems_physical_pages> mapped;
};

manager& emm() {
    static manager m;
    if (!m.initialised) {
        m.initialised = true;
        m.total = 0;
        if (const char* env = std::getenv("ERC_EMS_PAGES")) {
            char* end = nullptr;
            const long n = std::strtol(env, &end, 10);
            // The whole value must be a positive number: "12abc" leaves the total at 0, and 5000
            // becomes 2048. The limit is tested in long, before the narrowing to unsigned could
            // drop high bits.
            if (end != env && *end == '\0' && n > 0) m.total = n > long(ems_max_pages) ? ems_max_pages : unsigned(n);
        }
    }
    return m;
}

unsigned pages_in_use(const manager& m) {
    unsigned n = 0;
    for (const auto& h : m.handles)
        if (h.used) n += h.page_count();
    return n;
}

std::uint8_t* frame_page(manager& m, int physical) { return m.frame.data() + physical * ems_page_bytes; }

std::uint8_t* logical_page(manager& m, const mapping& where) {
    return m.handles[where.handle].pages.data() + where.logical * ems_page_bytes;
}

// Writes a physical page's contents back to the logical page it shows.
void copy_out(manager& m, int physical) {
    mapping& where = m.mapped[physical];
    if (where.handle < 0) return;
    std::memcpy(logical_page(m, where), frame_page(m, physical), ems_page_bytes);
    where.handle = -1;
}

bool valid_handle(const manager& m, int handle) { return handle >= 0 && handle < max_handles && m.handles[handle].used; }

}  // namespace

bool ems_present() { return emm().total > 0; }

int ems_status() { return ems_present() ? ems_error::ok : ems_error::internal; }

int ems_page_frame(std::uint8_t*& frame) {
    if (!ems_present()) return ems_error::internal;
    frame = emm().frame.data();
    return ems_error::ok;
}

int ems_page_counts(unsigned& free_pages, unsigned& total_pages) {
    manager& m = emm();
    if (!ems_present()) return ems_error::internal;
    total_pages = m.total;
    // Cannot wrap below zero: ems_allocate keeps the used pages within the total, and emm() sets
    // the total only while no handle is in use.
    free_pages = m.total - pages_in_use(m);
    return ems_error::ok;
}

int ems_allocate(unsigned pages, int& handle) {
    manager& m = emm();
    if (!ems_present()) return ems_error::internal;
    if (pages == 0) return ems_error::zero_pages;
    // With a total of 100 and 60 in use, a request for 120 fails here and one for 50 fails at the
    // next test.
    if (pages > m.total) return ems_error::not_enough_total;
    if (pages > m.total - pages_in_use(m)) return ems_error::not_enough_free;
    for (int h = 0; h < max_handles; ++h) {
        if (m.handles[h].used) continue;
        m.handles[h].used = true;
        m.handles[h].pages.assign(pages * ems_page_bytes, 0);
        handle = h;
        return ems_error::ok;
    }
    return ems_error::no_handles;
}

int ems_map(int handle, unsigned logical, int physical) {
    manager& m = emm();
    if (!ems_present()) return ems_error::internal;
    if (!valid_handle(m, handle)) return ems_error::bad_handle;
    if (physical < 0 || physical >= ems_physical_pages) return ems_error::bad_physical_page;
    if (logical != ems_unmap && logical >= m.handles[handle].page_count()) return ems_error::bad_logical_page;
    // Must come before the new page is copied in, or changes made to the old one would be lost.
    // Remapping a page to the window it already has sends its bytes out and straight back.
    copy_out(m, physical);
    if (logical == ems_unmap) return ems_error::ok;
    // One logical page shown in two physical pages would be two copies
    // that drift apart: the other window gives it up first.
    for (int p = 0; p < ems_physical_pages; ++p)
        if (m.mapped[p].handle == handle && m.mapped[p].logical == logical) copy_out(m, p);
    m.mapped[physical] = {handle, logical};
    std::memcpy(frame_page(m, physical), logical_page(m, m.mapped[physical]), ems_page_bytes);
    return ems_error::ok;
}

int ems_deallocate(int handle) {
    manager& m = emm();
    if (!ems_present()) return ems_error::internal;
    if (!valid_handle(m, handle)) return ems_error::bad_handle;
    // The pages are about to go, so the windows are dropped without copy_out; a mapping left
    // behind would later write into released storage.
    for (auto& where : m.mapped)
        if (where.handle == handle) where.handle = -1;
    m.handles[handle].used = false;
    m.handles[handle].pages.clear();
    m.handles[handle].pages.shrink_to_fit();
    return ems_error::ok;
}

void ems_reset() {
    manager& m = emm();
    for (auto& h : m.handles) {
        h.used = false;
        h.pages.clear();
    }
    for (auto& where : m.mapped) where.handle = -1;
    // Clearing the flag makes the next emm() read the variable again, which has to wait until the
    // handles are empty.
    m.initialised = false;
    emm();
}

}  // namespace host
