// The formatted print to standard output.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace velmo {

using Text = std::string_view; // UTF-8
using Count = std::intptr_t;   // bytes

struct Error {
    std::optional<std::string> message; // absent on success
};

using Operand = std::variant<Text, Count, Error>;

struct PrintResult {
    Count count = 0;
    Error err;
};

// Prints one line in one write: the operands, a space between every two, and a line feed. A text
// stands as it is, a count in decimal, an error as its message or, when absent, as "<nil>".
//
//   the stream          count               err
//   took the line       the line's length   absent
//   took less           the bytes taken     "short write"
//   reported an error   0                   "write /dev/stdout: " and the system's reason
PrintResult print(std::initializer_list<Operand> operands);

} // namespace velmo
