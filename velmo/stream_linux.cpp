#include "stream.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <unistd.h>

namespace velmo {
namespace {

// By default these signals end the process before `write` can return EPIPE or EFBIG.
[[gnu::constructor]] void ignore_write_signals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace

WriteResult write_stdout(std::string_view bytes) {
    const ssize_t taken = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (taken < 0)
        return {0, std::strerror(errno)};
    return {static_cast<std::size_t>(taken), std::nullopt};
}

} // namespace velmo
