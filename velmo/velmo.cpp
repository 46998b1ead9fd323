#include "print.h"

using velmo::print;
using velmo::Text;

// Results are shown or dropped, never acted on: the status is 0 even when every write fails.
int main() {
    Text x = "qwerty";
    auto [count, err] = print({"x= ", x});
    print({"count= ", count, " err = ", err});

    x = "Язык Go";
    count = print({"x= ", x}).count;
    print({"count= ", count});

    err = print({"x= ", x}).err;
    print({"        err = ", err});

    print({"x= ", x});
    return 0;
}
