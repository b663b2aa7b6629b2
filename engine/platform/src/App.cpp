/*
 * Turns the command line into one run and gives back the process exit code: 0 after help or
 * version text, 2 for a refused command line, otherwise what the run itself returns.
 */
#include "engine/platform/App.hpp"

#include "AppRun.hpp"
#include "engine/platform/AssetsLocation.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

int RunApp(const AppOptions& options, const AppHooks& hooks) {
    AppRun run(options, hooks);
    return run.Run();
}

int RunAppFromCommandLine(int argc, char** argv, const AppHooks& hooks) {
    const std::string program = argc > 0 ? argv[0] : "pilfero";
    // With an argc of 0 there is no program name to skip, so the range is empty.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const AppOptionsParse parsed = ParseAppOptions(args);
    if (parsed.showHelp) {
        std::fputs(AppUsage(program).c_str(), stdout);
        return 0;
    }
    if (parsed.showVersion) {
        const std::string name = std::filesystem::path(program).filename().string();
        std::printf("%s %s\n", name.c_str(), hooks.version.empty() ? "(unversioned)" : hooks.version.c_str());
        return 0;
    }
    // Tested after help and version, so "--help --bogus" still prints the help and returns 0.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), AppUsage(program).c_str());
        return 2;
    }
    if (parsed.assetsGiven) return RunApp(parsed.options, hooks);
    AppOptions options = parsed.options;
    options.assetsDir = FindAssetsDirectory(BinaryDirectory(), hooks.assetFolders);
    return RunApp(options, hooks);
}

}  // namespace engine
