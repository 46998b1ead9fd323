/*
 * Joins the operands into one line in memory, hands it to `write_stdout` in a single call, and
 * turns the answer into a count and an error.
 */
#include "print.h"

#include "stream.h"

namespace velmo {
namespace {

std::string format(const Operand& operand) {
    if (const auto* text = std::get_if<Text>(&operand))
        return std::string(*text);
    if (const auto* count = std::get_if<Count>(&operand))
        return std::to_string(*count);
    return std::get<Error>(operand).message.value_or("<nil>");
}

} // namespace

PrintResult print(std::initializer_list<Operand> operands) {
    std::string line;
    Text separator;
    for (const Operand& operand : operands) {
        line += separator;
        line += format(operand);
        separator = " ";
    }
    line += '\n';

    const auto [taken, reason] = write_stdout(line);
    // Tested before the length, as a failure also reports 0 bytes taken and would otherwise pass
    // for a short write.
    if (reason)
        return {0, Error{"write /dev/stdout: " + *reason}};
    if (taken < line.size())
        return {static_cast<Count>(taken), Error{"short write"}};
    return {static_cast<Count>(taken), Error{}};
}

} // namespace velmo
