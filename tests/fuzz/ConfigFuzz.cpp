// Config files of every kind ({ "asset": "Type", "fields": ... }): loading checks the fields, their
// ranges and the assets they link to; whatever the input, it loads cleanly or is refused with reasons.
#include "FuzzContent.hpp"

#include <cstdlib>

// The shipped content loads before the first input, so its time counts against no input's timeout.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Corvane::Fuzz::Content();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ContentErrors errors;
    auto asset = Corvane::Fuzz::Content().Load("configs/FuzzInput", data, size, errors);
    if (asset == nullptr && errors.Ok()) std::abort();   // refused without a reason
    if (asset != nullptr && !errors.Ok()) std::abort();  // handed out despite its errors
    return 0;
}
