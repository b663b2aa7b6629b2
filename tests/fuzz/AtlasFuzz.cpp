// The icon atlas cache: any bytes read as an atlas or are refused with an error, and an atlas that
// reads writes back to bytes that read to the same atlas. The input is sealed with a good checksum
// first, so the fuzzer reaches the fields behind it rather than stopping at the checksum.
#include "engine/core/StateHash.hpp"
#include "engine/ui/SpriteAtlasFile.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kKey = 0x5eed5eed5eed5eedull;

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    // The key the reader expects, where a file has it, so inputs are not all refused by it.
    if (bytes.size() >= 16) std::memcpy(bytes.data() + 8, &kKey, sizeof(kKey));
    engine::StateHasher hasher;
    hasher.AddBytes(bytes.data(), bytes.size());
    const std::uint64_t sum = hasher.Value();
    const auto* sumBytes = reinterpret_cast<const std::uint8_t*>(&sum);
    bytes.insert(bytes.end(), sumBytes, sumBytes + sizeof(sum));

    std::string error;
    const auto atlas = engine::ui::DecodeSpriteAtlas(bytes, kKey, "fuzz.atlas", error);
    if (!atlas) {
        if (error.find("fuzz.atlas") == std::string::npos) Fail("an error does not name the file");
        return 0;
    }
    const auto written = engine::ui::EncodeSpriteAtlas(*atlas, kKey, "fuzz.atlas", error);
    if (!written) return 0;  // a sprite named with a zero byte only, say: refused on the way out
    const auto again = engine::ui::DecodeSpriteAtlas(*written, kKey, "fuzz.atlas", error);
    if (!again) Fail("a written atlas does not read back");
    if (again->texture->rgba != atlas->texture->rgba || again->sprites.size() != atlas->sprites.size())
        Fail("a written atlas reads back differently");
    for (std::size_t i = 0; i < atlas->sprites.size(); ++i)
        if (again->sprites[i].name != atlas->sprites[i].name || again->sprites[i].uv != atlas->sprites[i].uv)
            Fail("a written sprite reads back differently");
    return 0;
}
