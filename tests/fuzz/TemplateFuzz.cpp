// Object templates and scenes: a file that loads can be instantiated, and a world holding the
// instance steps and tears down cleanly; a file that does not load says why.
#include "FuzzContent.hpp"
#include "FuzzWorld.hpp"

#include "engine/assets/ObjectTemplate.hpp"

#include <cstdlib>

// The shipped content loads before the first input, so its time counts against no input's timeout.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Corvane::Fuzz::Content();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ContentErrors errors;
    auto asset = Corvane::Fuzz::Content().Load("props/FuzzInput", data, size, errors);
    if (!asset) {
        if (errors.Ok()) std::abort();  // refused without a reason
        return 0;
    }
    auto tpl = std::dynamic_pointer_cast<engine::ObjectTemplate>(asset);
    if (!tpl) return 0;  // a config: the config target covers those
    Corvane::Fuzz::FuzzWorld world;
    if (world.Play(*tpl, 3) == nullptr) std::abort();  // a loaded template always builds
    return 0;
}
