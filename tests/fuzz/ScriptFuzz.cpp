// Play scripts: any text parses to steps or to numbered errors, and a script that parses is
// written back in a form that parses to the same steps again.
#include "engine/script/ScriptReader.hpp"
#include "engine/script/ScriptWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::script::ScriptParse parsed = engine::script::ParseScript(text);
    if (!parsed.Ok()) {
        (void)engine::script::FormatErrors("fuzz.play", parsed.errors);
        return 0;
    }
    const std::string written = engine::script::FormatScript(parsed.script);
    const engine::script::ScriptParse again = engine::script::ParseScript(written);
    if (!again.Ok()) {
        std::fprintf(stderr, "the written script does not parse:\n%s\n%s\n", written.c_str(),
                     engine::script::FormatErrors("written", again.errors).c_str());
        std::abort();
    }
    if (engine::script::FormatScript(again.script) != written) {
        std::fprintf(stderr, "the written script reads back differently:\n%s\n", written.c_str());
        std::abort();
    }
    return 0;
}
