// One frame of the heaviest shipped stage, in the real game scene run headless: the wide house of
// the third level with its residents walking their patrols (agents, animators, cones drawn cut by
// the walls), the four kinds of trap waiting on the floor, the valuables, the HUD and its tweens.
// The stage is copied into a temporary assets folder with 1 to 20 residents, the first ones being
// the level's own, the others walking lanes of their own across the house.
//
// Counters: "allocs/frame" is the heap allocations of a steady frame (the goal is 0), averaged
// over the timed frames after a warm-up; "residents" is how many walk in the stage.
#include "AllocationCounter.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/core/World.hpp"
#include "engine/log/LogSetup.hpp"
#include "engine/platform/App.hpp"
#include "engine/platform/AppOptions.hpp"
#include "game/enemies/LevelEnemiesController.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/traps/BaseTrapInteractiveItem.hpp"
#include "project/PilferoApp.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/PrefsController.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Corvane::Project::Game::LevelStageItem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kStageLevelConfig = "configs/levels/Level03";  // the widest house, two residents

/// The measured level's place in the level order (tutorial levels come first).
int StageLevelIndex(const fs::path& assets) {
    const Json order = Json::parse(std::ifstream(assets / "configs" / "LevelsConfigs.json"));
    const Json& configs = order["fields"]["_configs"];
    for (std::size_t i = 0; i < configs.size(); ++i)
        if (configs[i] == kStageLevelConfig) return static_cast<int>(i);
    return -1;
}

Json* FindById(Json& node, const std::string& id) {
    if (node.is_object() && node.value("id", "") == id) return &node;
    if (node.is_object() && node.contains("children"))
        for (Json& child : node["children"])
            if (Json* found = FindById(child, id)) return found;
    return nullptr;
}

/// A resident walking a lane of its own: up and down the left part or round the right room.
Json ExtraResident(int k) {
    const bool left = k % 2 == 0;
    // Lanes keep clear of the front door, beyond which the burglar waits.
    const float x =
        left ? -6.2f + 0.6f * static_cast<float>((k / 2) % 7) : 2.8f + 0.9f * static_cast<float>((k / 2) % 5);
    const Json start = {x, 0.0f, -4.2f};
    Json points = Json::array({Json::array({0.0f, 0.0f, 0.0f}), Json::array({0.0f, 0.0f, 7.8f})});
    if (!left) points.push_back(Json::array({-0.6f, 0.0f, 4.0f}));
    return {{"template", "characters/Resident"},
            {"id", "bench_r" + std::to_string(k)},
            {"name", "BenchResident" + std::to_string(k)},
            {"transform", {{"position", start}}},
            {"overrides",
             {{"EnemyCharacterMovePath", {{"_movePathPoints", points}, {"_loopType", left ? 1 : 2}}}}}};
}

/// The shipped assets with the stage's residents replaced by `count` of them.
fs::path AssetsWithResidents(int count) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("pilfero-bench-assets-" + std::to_string(rd()));
    fs::copy(PILFERO_ASSETS_DIR, root, fs::copy_options::recursive);
    const fs::path file = root / "levels" / "Level03.json";
    Json level = Json::parse(std::ifstream(file));
    Json* residents = FindById(level["object"], "s0_enemies");
    Json shipped = (*residents)["children"];
    Json children = Json::array();
    Json refs = Json::array();
    for (int k = 0; k < count; ++k) {
        Json node =
            k < static_cast<int>(shipped.size()) ? shipped[static_cast<std::size_t>(k)] : ExtraResident(k);
        std::string ref = node["id"].get<std::string>();
        ref.insert(ref.begin(), '#');
        refs.push_back(ref);
        children.push_back(std::move(node));
    }
    (*residents)["children"] = children;
    (*residents)["components"][0]["fields"]["_characterControllers"] = refs;
    std::ofstream(file) << level.dump(1);
    return root;
}

/// The game run headless on those assets, with the third level's stage running.
struct StageRun {
    explicit StageRun(int residents) : assetsRoot(AssetsWithResidents(residents)) {
        engine::log::Options quiet;
        quiet.level = engine::log::Level::Warning;
        engine::log::Configure(quiet);
        dataDir = assetsRoot.string() + "-data";
        // A headless run: the local services call back on frames, so their start-up (analytics
        // becoming ready and sending what waited) is over within the warm-up.
        options.headless = true;
        fs::create_directories(dataDir);
        world = std::make_unique<engine::World>(1);
        auto& assets = world->AddSystem<engine::AssetDatabase>(assetsRoot, registry);
        app = std::make_unique<engine::AppContext>(
            engine::AppContext{*world, registry, assets, options, dataDir, nullptr});
        game.Setup(*app);
        Corvane::Tools::PrefsController::SetInt(Corvane::Tools::EPrefsKey::player_level_current,
                                                StageLevelIndex(assetsRoot), true);
        world->LoadSceneNow(Corvane::Project::kLoadingSceneIndex);
        for (int frame = 0; frame < 60 * 20 && stage == nullptr; ++frame) {
            world->Step(kFrame);
            auto* levels = world->FindFirstActive<Corvane::Project::Game::LevelsController>();
            auto* controller = world->FindFirstActive<Corvane::Project::Game::GameController>();
            auto* level = levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
            auto* current = level != nullptr ? level->GetCurrentStageItem() : nullptr;
            if (current != nullptr && current->IsActive() && controller != nullptr &&
                !controller->IsLoading())
                stage = current;
        }
        if (stage != nullptr) PlaceTraps();
    }
    ~StageRun() {
        world.reset();
        Corvane::Tools::PrefsController::Close();
        fs::remove_all(assetsRoot);
        fs::remove_all(dataDir);
    }

    /// One trap of each kind on the floor, off every lane, waiting: a steady frame throws no one.
    void PlaceTraps() {
        const char* kinds[] = {"traps/StunToilet", "traps/StunBanana", "traps/KillBanana",
                               "traps/KillCatapult"};
        const glm::vec3 spots[] = {
            {-0.9f, 0.0f, 4.3f}, {1.2f, 0.0f, 4.3f}, {-1.0f, 0.0f, -4.4f}, {1.2f, 0.0f, -4.4f}};
        auto* assets = world->GetSystem<engine::AssetDatabase>();
        for (int i = 0; i < 4; ++i) {
            auto tpl = assets->Load<engine::ObjectTemplate>(kinds[i]);
            if (!tpl) continue;
            engine::GameObject* object = tpl->Instantiate(*world, &stage->GetTransform());
            object->GetTransform().SetLocalPosition(spots[i]);
            auto* trap = object->GetComponent<Corvane::Pilfero::Game::BaseTrapInteractiveItem>();
            trap->Initialize();
            trap->Restart(true);
            trap->SetActive(true);
        }
    }

    fs::path assetsRoot;
    fs::path dataDir;
    engine::AppOptions options;
    engine::TypeRegistry registry;
    std::unique_ptr<engine::World> world;
    Corvane::Project::PilferoApp game;
    std::unique_ptr<engine::AppContext> app;
    LevelStageItem* stage = nullptr;
};

void BM_StageFrame(benchmark::State& state) {
    const int residents = static_cast<int>(state.range(0));
    StageRun run(residents);
    if (run.stage == nullptr) {
        state.SkipWithError("the stage did not start");
        return;
    }
    auto* enemies = run.stage->GetEnemiesController();
    if (enemies == nullptr || static_cast<int>(enemies->GetCount()) != residents) {
        state.SkipWithError("the stage does not have the residents asked for");
        return;
    }
    for (int frame = 0; frame < 600; ++frame) run.world->Step(kFrame);  // every lane walked once

    const std::uint64_t before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        run.world->Step(kFrame);
        ++frames;
    }
    const std::uint64_t allocations = bench::AllocationCount() - before;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["residents"] = residents;
    if (run.stage->IsAlarm() || !run.stage->IsActive())
        state.SkipWithError("the alarm went off while measured");
    for (std::size_t i = 0; i < enemies->GetCount(); ++i)
        if (enemies->GetCharacter(i)->IsKilled() || enemies->GetCharacter(i)->IsStunned())
            state.SkipWithError("a resident walked into a trap while measured");
}
BENCHMARK(BM_StageFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

}  // namespace
