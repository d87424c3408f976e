// form/file_util: existence, directory part and free space of DOS paths.
#include "form/file_util.h"

#include "console/text.h"
#include "host/dosfile.h"

namespace form {

// Answers questions about DOS paths through the host layer, reporting failure as false;
// directory_of works on the text alone and touches no disk.
bool file_exists(std::string_view dos_path) {
    int attrib = 0;
    return host::device_name(dos_path).empty() && host::dos_get_attrib(dos_path, attrib) == host::doserr::ok &&
           (attrib & host::attr::directory) == 0;
}

std::string directory_of(std::string_view dos_path) {
    const auto cut = dos_path.find_last_of("\\:/");
    return cut == std::string_view::npos ? std::string() : std::string(dos_path.substr(0, cut + 1));
}

bool free_bytes_for(std::string_view dos_path, std::uint64_t& free_bytes) {
    std::string full;
    if (host::dos_full_path(dos_path, full) != host::doserr::ok || full.size() < 2 || full[1] != ':') return false;
    host::disk_space space;
    // Drives are numbered from 0 here, so "C:" gives 2. free_bytes is written only on success and
    // otherwise keeps the caller's value.
    if (!host::dos_disk_space(console::to_upper(full[0]) - 'A', space)) return false;
    free_bytes = space.free_bytes;
    return true;
}

}  // namespace form
