// The libFuzzer program. MELODRIFT_FUZZ names the entry; tools/fuzz runs it.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/desktop/LeakSuppressions.h"
#include "fuzz/FuzzEntries.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Tovrenix::Melodrift::Fuzz;

constexpr std::string_view ExtremeTexts[] = {"0",
                                             "-1",
                                             "1",
                                             "2147483647",
                                             "-2147483648",
                                             "2147483646",
                                             "1000000000",
                                             "65536",
                                             "3e38",
                                             "-3e38",
                                             "1e-38",
                                             "1e300",
                                             "-1e300",
                                             "9223372036854775807",
                                             "-9223372036854775808"};
/// As integers, and then as floats.
constexpr std::uint32_t ExtremeWords[] = {0,          1,          0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                                          0x7F7FFFFF, 0xFF7FFFFF, 0x00800000, 0x4F000000, 0xBF800000};

/// Without a known name, it lists the entries and ends the program.
const Entry& ChooseEntry() {
    const char* name = std::getenv("MELODRIFT_FUZZ");
    for (const Entry& entry : Entries)
        if (name && std::string_view(name) == entry.name) return entry;
    for (const Entry& entry : Entries) std::puts(entry.name);
    std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
}

const Entry& Chosen() {
    static const Entry& entry = ChooseEntry();
    return entry;
}

/// Puts an extreme in the place of one number: a written one in a text, else any four bytes.
void PlantExtreme(std::string& input, std::minstd_rand& random) {
    const std::size_t from = random() % input.size();
    if (input.find('\0') != std::string::npos) {
        const std::uint32_t word = ExtremeWords[random() % std::size(ExtremeWords)];
        std::memcpy(&input[from], &word, std::min(sizeof word, input.size() - from));
    } else if (const std::size_t digit = input.find_first_of("0123456789", from);
               digit != std::string::npos) {
        constexpr std::string_view Numeric = "0123456789.-e";
        const std::size_t start = input.find_last_not_of(Numeric, digit) + 1;
        input.replace(start, input.find_first_not_of(Numeric, digit) - start,
                      ExtremeTexts[random() % std::size(ExtremeTexts)]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::signal(SIGPIPE, SIG_IGN);
    Tovrenix::Log::SetEcho(std::getenv("MELODRIFT_TEST_LOG") != nullptr);
    Chosen();
    return 0;
}

/// Changing bytes at random seldom leaves a well-formed input with an absurd number in it, which is what
/// gets past a reader and into the game. So every third mutation does just that.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || random() % 3 != 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::string input(data, data + size);
    PlantExtreme(input, random);
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Chosen().run({reinterpret_cast<const char*>(data), size});
    return 0;
}
