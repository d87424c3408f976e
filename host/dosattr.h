// host/dosattr: where the DOS hidden and system bits of a host file are kept (extended attribute or sidecar file).
#pragma once

#include <string>

namespace host {

// The stored bits (hidden, system) of a host file; 0 when none were stored.
int stored_attrib_bits(const std::string& host_path);
// Stores the bits (0 removes the record); DOS error code.
int store_attrib_bits(const std::string& host_path, int bits);
// Keeps a sidecar in step when a file goes away or changes its name;
// extended attributes follow the inode by themselves.
void forget_attrib(const std::string& host_path);
void move_attrib(const std::string& from_host, const std::string& to_host);
// A replacement file takes over the bits of the file it replaces.
void carry_attrib(const std::string& old_host, const std::string& new_host);

}  // namespace host
