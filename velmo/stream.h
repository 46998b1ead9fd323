// The standard output stream: the program's one border with the operating system.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

struct WriteResult {
    std::size_t taken = 0;
    std::optional<std::string> reason;
};

// Hands `bytes`, which are valid UTF-8, to the system in one write: nothing is buffered, retried or
// continued, and a failure never ends the process. Ready for use once `main` has begun.
//
// If the system accepts the write, `taken` is how many of the bytes it took, which may be fewer
// than all, and there is no `reason`. If it reports an error, `taken` is 0 and `reason` is the
// system's text for that error, as one line of UTF-8.
WriteResult write_stdout(std::string_view bytes);

} // namespace velmo
