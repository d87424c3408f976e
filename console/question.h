// console/question: the Abort/Retry question every disk error asks on a message row.
#pragma once

#include <string_view>

namespace console {

// Shows the message on row 23 (from column 4) or row 24 (from column 0) in
// colour 9, accepts A, R or Enter, then blanks the row with 76 spaces in
// colour 11 (from column 2 on row 23, column 0 on row 24). True means retry.
bool ask_abort_retry(std::string_view message, int row);

}  // namespace console
