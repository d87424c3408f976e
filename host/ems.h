// host/ems: expanded memory as the LIM manager offered it, emulated in plain memory, present only when ERC_EMS_PAGES asks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// Status codes of the manager (AH after each call).
namespace ems_error {
constexpr int ok = 0x00, internal = 0x80, bad_handle = 0x83, no_handles = 0x85, not_enough_total = 0x87,
              not_enough_free = 0x88, zero_pages = 0x89, bad_logical_page = 0x8A, bad_physical_page = 0x8B;
}

constexpr std::size_t ems_page_bytes = 16384;
constexpr int ems_physical_pages = 4;
// A page count in ERC_EMS_PAGES above this is cut to it.
constexpr unsigned ems_max_pages = 2048;
// Logical page value that unmaps a physical page.
constexpr unsigned ems_unmap = 0xFFFF;

// The presence test: is a manager with the name "EMMXXXX0" installed?
bool ems_present();
int ems_status();                                                    // 40h
int ems_page_frame(std::uint8_t*& frame);                            // 41h: four 16 KB physical pages
int ems_page_counts(unsigned& free_pages, unsigned& total_pages);    // 42h
int ems_allocate(unsigned pages, int& handle);                       // 43h
int ems_map(int handle, unsigned logical_page, int physical_page);  // 44h
int ems_deallocate(int handle);                                      // 45h

// Drops every handle and reads ERC_EMS_PAGES again (start-up and tests).
void ems_reset();

}  // namespace host
