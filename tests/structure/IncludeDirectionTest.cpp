// The source tree keeps its direction: the engine knows no game folder, the toolset, the screen
// framework and the presentation helpers know neither the level flow nor the stage world, and so on
// up to the composition (IncludeRules.cpp has the table).
#include "IncludeRules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Corvane::Structure {
namespace {

// CheckTree visits the folder of each zone prefix under this root and skips the ones that do not
// exist, so the macro has to name the repository root for an empty result to mean anything.
TEST(IncludeDirectionTest, TheRepositoryIncludesNothingAboveItself) {
    const auto violations = CheckTree(PILFERO_SOURCE_DIR);
    std::string report;
    // One line per violation, sorted by file and then line, so a failing run lists every include
    // to fix and not just the first.
    for (const auto& v : violations) report += v.Describe() + "\n";
    EXPECT_TRUE(violations.empty()) << report;
}

// Both paths are written from the repository root, because ZoneOf matches prefixes from the start
// of the string.
struct IncludeCase {
    const char* file;
    const char* include;
    bool allowed;
};

TEST(IncludeDirectionTest, RulesRefuseIncludesFromBelowAndAllowThemFromAbove) {
    // The longest matching prefix decides the zone. "game/looks/Props.hpp" matches both "game/"
    // and "game/looks/" and lands in "looks"; "engine/render/src/Renderer.cpp" is in "engine",
    // which sees only "engine", so that row expects a refusal.
    const IncludeCase cases[] = {
        {"engine/core/src/World.cpp", "engine/log/Log.hpp", true},
        {"engine/render/src/Renderer.cpp", "game/looks/Props.hpp", false},
        {"engine/ui/src/Canvas.cpp", "tools/PrefsController.hpp", false},
        {"services/haptics/DesktopHaptics.cpp", "tools/EVibrationType.hpp", false},
        {"tools/VibrationController.hpp", "services/haptics/Haptics.hpp", true},
        {"tools/VibrationController.hpp", "project/settings/SettingsController.hpp", false},
        {"tools/cameras/CameraItem.cpp", "game/PlayerCharacter.hpp", false},
        {"ui/screens/UIBaseScreen.cpp", "extensions/TweenExtensions.hpp", true},
        {"extensions/UITweenExtensions.cpp", "project/game/LevelItem.hpp", false},
        {"game/looks/Props.cpp", "tools/PrefsController.hpp", false},
        {"project/configs/LevelsConfigs.cpp", "tools/PrefsController.hpp", true},
        {"project/configs/LevelConfig.cpp", "project/game/LevelItem.hpp", false},
        {"project/settings/SettingsController.cpp", "project/PilferoApp.hpp", false},
        {"analytics/AnalyticsController.cpp", "project/configs/LevelConfig.hpp", true},
        {"analytics/AnalyticsController.cpp", "game/PlayerCharacter.hpp", false},
        {"ads/AdsController.cpp", "analytics/AnalyticsController.hpp", true},
        {"ads/AdsController.cpp", "tools/cheats/CheatsManager.hpp", false},
        {"tools/RemoteConfigController.cpp", "ads/AdsController.hpp", false},
        {"tools/cheats/AdsCheatsPage.cpp", "ads/AdsController.hpp", true},
        {"tools/cheats/CheatsManager.cpp", "project/game/GameController.hpp", false},
        {"project/game/GameController.cpp", "analytics/AnalyticsController.hpp", true},
        {"project/game/GameController.cpp", "tools/cheats/CheatsManager.hpp", false},
        {"project/LocalServices.cpp", "tools/cheats/CheatsManager.hpp", true},
        {"game/ui/UIResultScreens.cpp", "project/game/LevelItem.hpp", true},
        {"project/game/LevelStageItem.cpp", "game/StageControllers.hpp", true},
        {"project/game/GameController.cpp", "project/SceneInstallers.hpp", false},
        {"game/HouseLayout.cpp", "project/PilferoApp.hpp", false},
        {"project/SceneInstallers.cpp", "game/PlayerCharacter.hpp", true},
        {"app/main.cpp", "project/PilferoApp.hpp", true},
    };
    for (const IncludeCase& c : cases) {
        // The include under test sits on the third line, after a comment and a system include,
        // with spaces before and after the hash. A refused row therefore also checks line counting
        // from 1 and tolerance of that spacing.
        const std::string text = std::string("// x\n#include <vector>\n  #  include \"") + c.include + "\"\n";
        const auto found = CheckFile(c.file, text);
        EXPECT_EQ(found.empty(), c.allowed) << c.file << " -> " << c.include;
        // Guards the indexing below, since allowed rows return an empty list.
        if (!found.empty()) {
            EXPECT_EQ(found[0].line, 3);
            EXPECT_EQ(found[0].included, c.include);
        }
    }
}

TEST(IncludeDirectionTest, SameFolderAndSystemIncludesAreNotJudged) {
    // "Records.hpp" starts with no zone prefix, so its zone is empty and it is let through. The
    // angle-bracket include has no quote and is skipped before any zone lookup.
    EXPECT_TRUE(CheckFile("engine/physics/src/Collider.cpp",
                          "#include \"Records.hpp\"\n#include <btBulletDynamicsCommon.h>\n")
                    .empty());
    // No prefix covers "tests/", so CheckFile returns before it reads the text, even though the
    // included path does belong to a zone.
    EXPECT_TRUE(
        CheckFile("tests/engine/core/FrameTest.cpp", "#include \"game/PlayerCharacter.hpp\"\n").empty());
}

}  // namespace
}  // namespace Corvane::Structure
