// The real main and print over a scripted stream.
#include "stream.h"

#include <doctest.h>

#include <map>
#include <vector>

int velmo_main();

namespace {

using Script = std::map<std::size_t, velmo::WriteResult>; // by call, from 1; the others succeed

Script script;
std::vector<std::string> writes;

velmo::WriteResult fails(const char* reason) {
    return {0, reason};
}

velmo::WriteResult takes(std::size_t bytes) {
    return {bytes, std::nullopt};
}

} // namespace

velmo::WriteResult velmo::write_stdout(std::string_view bytes) {
    // Recorded before the lookup, so the size is the number of this call, counted from 1. The copy
    // is needed because the view points into a string local to `print`.
    writes.emplace_back(bytes);
    const auto scripted = script.find(writes.size());
    return scripted == script.end() ? takes(bytes.size()) : scripted->second;
}

TEST_CASE("main makes seven writes and shows only the results of calls 1, 3 and 5") {
    const struct {
        std::string name;
        Script script;
        // The defaults are what a run without failures shows: "x=  qwerty" with its line feed is
        // 11 bytes, and "x=  Язык Go" is 16, as each of the four Cyrillic letters takes 2.
        std::string count1 = "11", err1 = "<nil>", count3 = "16", err5 = "<nil>";
    } cases[] = {
        {.name = "all succeed", .script = {}},
        {.name = "1 fails, and the success of 5 replaces its error",
         .script = {{1, fails("Нет места")}},
         .count1 = "0",
         .err1 = "write /dev/stdout: Нет места"},
        {.name = "1 is short", .script = {{1, takes(10)}}, .count1 = "10", .err1 = "short write"},
        {.name = "3 fails", .script = {{3, fails("c")}}, .count3 = "0"},
        {.name = "3 is short", .script = {{3, takes(5)}}, .count3 = "5"},
        {.name = "5 fails", .script = {{5, fails("e")}}, .err5 = "write /dev/stdout: e"},
        {.name = "5 takes nothing", .script = {{5, takes(0)}}, .err5 = "short write"},
        {.name = "all fail",
         .script = {{1, fails("a")},
                    {2, fails("b")},
                    {3, fails("c")},
                    {4, fails("d")},
                    {5, fails("e")},
                    {6, fails("f")},
                    {7, fails("g")}},
         .count1 = "0",
         .err1 = "write /dev/stdout: a",
         .count3 = "0",
         .err5 = "write /dev/stdout: e"},
    };
    for (const auto& c : cases) {
        INFO(c.name);
        script = c.script;
        writes.clear();

        // Main keeps its state in locals, so it can run afresh for each case.
        CHECK(velmo_main() == 0);

        // Two spaces follow "=" because the operand ends in one and `print` adds another as
        // separator.
        const std::string line2 = "count=  " + c.count1 + "  err =  " + c.err1 + "\n";
        const std::string line4 = "count=  " + c.count3 + "\n";
        const std::string line6 = "        err =  " + c.err5 + "\n";
        const std::string x = "x=  Язык Go\n";
        // No line depends on the results of calls 2, 4, 6 and 7, which main drops.
        const std::vector<std::string> lines = {"x=  qwerty\n", line2, x, line4, x, line6, x};
        // Ends the test on a wrong number of writes, as the loop below could otherwise index past
        // the end of `writes`.
        REQUIRE(writes.size() == lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            CHECK(writes[i] == lines[i]);
    }
}
