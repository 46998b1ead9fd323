// Prints a 16-byte line twice through the real stream and shows each result on standard error,
// where it can be read even when standard output is broken.
#include "print.h"

#include <cstdio>

int main() {
    for (int call = 0; call < 2; ++call) {
        const auto [count, err] = velmo::print({"x= ", "Язык Go"});
        std::fprintf(stderr, "[%ld %s]", static_cast<long>(count),
                     err.message.value_or("ok").c_str());
    }
}
