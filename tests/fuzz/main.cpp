// pomu-fuzz --TARGET CORPUS_FOLDER [libFuzzer's options], or --TARGET FILE... to repeat findings.
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "tests/fuzz/target.h"

namespace {

// Set once by LLVMFuzzerInitialize, whose static pointer owns the object; the later callbacks use
// it without a check.
Fuzz::Target* target = nullptr;

} // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

// libFuzzer passes over options with two dashes.
int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    // The path in the third place is read further down, so an option without one must end at the
    // usage line too.
    const std::string option = *count > 2 ? (*arguments)[1] : "";
    if (!option.starts_with("--") || !Fuzz::kTargets.contains(option.substr(2))) {
        std::fputs("usage: pomu-fuzz --packet|--answers|--manifest|--bundle|--model|--picture|--page FOLDER "
                   "[OPTION...]\n",
                   stderr);
        std::exit(2);
    }
    // Made after the statics that it stands on, and so destroyed before them.
    static const Fuzz::TargetPtr chosen = Fuzz::kTargets.at(option.substr(2))();
    target = chosen.get();

    const Engine::Path corpus = (*arguments)[2];
    // A regular file means that findings are being repeated, so no seeds are written.
    if (!is_regular_file(corpus)) {
        create_directories(corpus);
        int number = 0;
        for (const std::string& seed : target->seeds())
            Engine::Files::replace(corpus / fmt::format("seed-{}", ++number), seed);
    }
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // The verdict is dropped, as a refusal is no finding; an exception that escapes from here is
    // one.
    target->run({data, size});
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    Fuzz::Mutator mutator(seed, [maxSize](std::string bytes) {
        constexpr std::size_t kGrowth = 64;
        // Leaves up to 64 bytes to grow into: 100 bytes get a buffer of 164, while 4090 under a
        // limit of 4096 get 4096. The last resize cuts to the length that libFuzzer reports.
        const std::size_t room = std::min(bytes.size() + kGrowth, maxSize);
        const std::size_t used = std::min(bytes.size(), room);
        bytes.resize(room);
        bytes.resize(LLVMFuzzerMutate(bytes.data(), used, room));
        return bytes;
    });
    // A result longer than the buffer is cut by copy(), which returns the bytes written, the new
    // size.
    return target->mutate({data, size}, mutator).copy(data, maxSize);
}
}
