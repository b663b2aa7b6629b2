// Level content: a level file that loads is built, set up with the shipped configs and played for
// a few frames the way the level flow does it; one that does not load says why.
#include "FuzzContent.hpp"
#include "FuzzWorld.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "project/configs/GameConfigs.hpp"
#include "project/configs/LevelConfig.hpp"
#include "project/configs/LevelsConfigs.hpp"
#include "project/game/LevelItem.hpp"

#include <cstdlib>

namespace {
using namespace Corvane;

void PlayLevel(Project::Game::LevelItem& level) {
    auto& assets = Fuzz::Content().Assets();
    auto game = assets.Load<Project::Configs::GameConfigs>("configs/GameConfigs");
    auto levels = assets.Load<Project::Configs::LevelsConfigs>("configs/LevelsConfigs");
    auto config = assets.Load<Project::Configs::LevelConfig>("configs/levels/Level01");
    if (!game || !levels || !config) std::abort();  // the shipped configs must load
    level.Initialize();
    level.SetConfigs(game.get(), levels.get(), config.get());
    (void)level.CheckStagesWorth(*config);
    level.Restart(true);
    level.GetGameObject().SetActive(true);
    level.LoadNextStageItem(nullptr);
    level.SetActive(true);
}
}  // namespace

// The shipped content loads before the first input, so its time counts against no input's timeout.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Corvane::Fuzz::Content();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ContentErrors errors;
    auto asset = Fuzz::Content().Load("levels/FuzzInput", data, size, errors);
    if (!asset) {
        if (errors.Ok()) std::abort();  // refused without a reason
        return 0;
    }
    auto tpl = std::dynamic_pointer_cast<engine::ObjectTemplate>(asset);
    if (!tpl) return 0;
    Fuzz::FuzzWorld world;
    engine::GameObject* root = tpl->Instantiate(world.World());
    if (root == nullptr) std::abort();  // a loaded template always builds
    if (auto* level = root->GetComponent<Project::Game::LevelItem>()) {
        world.Step(1);
        PlayLevel(*level);
    }
    world.Step(4);
    return 0;
}
