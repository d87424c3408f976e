// tests/blackbox/key_lists: key scripts built from pieces, and the keys that make the report ELM in the file selector.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace bb {

using keys = std::vector<std::string>;

inline keys join(std::initializer_list<keys> parts) {
    keys out;
    for (const keys& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline keys repeat(const std::string& key, int n) { return keys(static_cast<std::size_t>(n), key); }

// The file selector makes the report and starts formfill on page AA-1.
inline const keys create_elm = {"\"N\"", "\"ELM\"", "Enter"};

}  // namespace bb
