/*
 * Sends bytes to standard output by one of two paths, chosen once during static initialization: a
 * console gets the text converted to UTF-16, anything else gets the bytes unchanged. Either path
 * makes one system write and, if that fails, has `reason_for` turn the error code into a line of
 * UTF-8.
 */
#include "stream.h"

#include <algorithm>

#include <windows.h>

namespace velmo {
namespace {

// GetConsoleMode fails for a file or a pipe, so its success alone is the answer and the mode goes
// unused.
bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
// Must stay below `output`: initializers within a file run from top to bottom, and this one reads
// the handle.
const bool output_is_console = is_console(output);

std::wstring to_utf16(std::string_view text) {
    const int length = static_cast<int>(text.size());
    // With no buffer, the call only returns the size needed. The explicit length keeps a
    // terminator out of the count.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring units(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, units.data(), size);
    return units;
}

std::string to_utf8(std::wstring_view units) {
    const int length = static_cast<int>(units.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, units.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, units.data(), length, text.data(), size, nullptr, nullptr);
    return text;
}

// Not std::system_category(): its texts are in the ANSI code page.
std::string reason_for(DWORD error) {
    constexpr DWORD flags =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER;
    wchar_t* message = nullptr;
    const DWORD length =
        FormatMessageW(flags, nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string reason = to_utf8({message, length});
    LocalFree(message);

    // A break within the text becomes a space, or the words around it would run together.
    std::erase(reason, '\r');
    std::ranges::replace(reason, '\n', ' ');
    while (reason.ends_with(' '))
        reason.pop_back();
    // When the system has no text for the code, the length is 0 and the string stays empty, so the
    // number itself is given in decimal.
    return reason.empty() ? std::to_string(error) : reason;
}

WriteResult write_console(std::string_view bytes) {
    const std::wstring units = to_utf16(bytes);
    DWORD taken = 0;
    if (!WriteConsoleW(output, units.data(), static_cast<DWORD>(units.size()), &taken, nullptr))
        return {0, reason_for(GetLastError())};
    // Half a surrogate pair has no length in UTF-8.
    if (taken > 0 && IS_HIGH_SURROGATE(units[taken - 1]))
        --taken;
    // The console counts UTF-16 units but the caller needs bytes, so the accepted part is
    // converted back and measured: two Cyrillic letters give 4.
    return {to_utf8({units.data(), taken}).size(), std::nullopt};
}

WriteResult write_file(std::string_view bytes) {
    DWORD taken = 0;
    if (!WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &taken, nullptr))
        return {0, reason_for(GetLastError())};
    return {taken, std::nullopt};
}

} // namespace

WriteResult write_stdout(std::string_view bytes) {
    return output_is_console ? write_console(bytes) : write_file(bytes);
}

} // namespace velmo
