// The real print and Windows stream over a scripted console, for what a real one will not do on
// request: fail, take part of a line, or give an awkward reason.
#include "print.h"

#include <doctest.h>

#include <bit>
#include <vector>

#include <windows.h>

namespace {

// The scripted reply for the current case: how many UTF-16 units `write_console` reports as taken,
// and the error it fails with, where 0 means success.
struct Console {
    DWORD takes = 0;
    DWORD error = 0;
    const wchar_t* error_text = nullptr; // null: left to the system
};

Console console;
std::vector<std::wstring> writes;
int mode_queries = 0;

BOOL WINAPI get_console_mode(HANDLE, DWORD* mode) {
    ++mode_queries;
    *mode = 0;
    return TRUE;
}

BOOL WINAPI write_console(HANDLE, const void* units, DWORD length, DWORD* taken, void*) {
    // Copied, because the units belong to a string local to the caller, gone by the time the test
    // compares them.
    writes.emplace_back(static_cast<const wchar_t*>(units), length);
    *taken = console.takes;
    SetLastError(console.error);
    return console.error == 0;
}

DWORD WINAPI format_message(DWORD flags, const void* source, DWORD error, DWORD language,
                            wchar_t* buffer, DWORD size, va_list* arguments) {
    if (console.error_text) {
        // Only the source of the text is swapped. The caller's other flags stay, so the buffer is
        // still allocated for the caller to free and %1 is left as it is.
        flags = (flags & ~DWORD{FORMAT_MESSAGE_FROM_SYSTEM}) | FORMAT_MESSAGE_FROM_STRING;
        source = console.error_text;
    }
    // Looked up by name, since a plain call to FormatMessageW would go through the replaced import
    // and come straight back here.
    const auto address = GetProcAddress(GetModuleHandleW(L"kernel32"), "FormatMessageW");
    const auto real = std::bit_cast<decltype(&FormatMessageW)>(address);
    return real(flags, source, error, language, buffer, size, arguments);
}

} // namespace

// Calls into a DLL go through these pointers; defined here, they stand in for the imports.
auto* get_console_mode_import asm("__imp__GetConsoleMode@8") = get_console_mode;
auto* write_console_import asm("__imp__WriteConsoleW@20") = write_console;
auto* format_message_import asm("__imp__FormatMessageW@28") = format_message;

TEST_CASE("a console gets one UTF-16 write, and the result says what it took in UTF-8 bytes") {
    // The line is 8 units and 14 bytes: four letters of 2 bytes, a space, a surrogate pair of 4
    // bytes and a line feed. With 6 units taken, the last is half the pair, so 5 count, which is 9
    // bytes.
    const struct {
        std::string name;
        Console console;
        velmo::Count count;
        std::string err;
    } cases[] = {
        {"the whole line", {.takes = 8}, 14, "none"},
        {"all but the line feed", {.takes = 7}, 13, "short write"},
        {"two Cyrillic letters", {.takes = 2}, 4, "short write"},
        {"half a surrogate pair", {.takes = 6}, 9, "short write"},
        {"nothing", {.takes = 0}, 0, "short write"},
        {"an error after some units",
         {.takes = 2, .error = ERROR_INVALID_HANDLE},
         0,
         "write /dev/stdout: Invalid handle."},
        {"an error with no text", {.error = 0xE0001234}, 0, "write /dev/stdout: 3758101044"},
        {"a reason of two lines with an insert",
         {.error = 1, .error_text = L"Нет диска.\r\nВставьте  %1. \r\n"},
         0,
         "write /dev/stdout: Нет диска. Вставьте  %1."},
    };
    for (const auto& c : cases) {
        INFO(c.name);
        console = c.console;
        writes.clear();

        const auto result = velmo::print({"Язык", "\U0001D11E"});

        CHECK(result.count == c.count);
        CHECK(result.err.message.value_or("none") == c.err);
        CHECK(writes == std::vector<std::wstring>{L"Язык \U0001D11E\n"});
    }
    // The one query came from static initialization, before any case ran; the eight prints reuse
    // its answer.
    CHECK(mode_queries == 1);
}
