/*
 * Feeds the game's own state into a hasher supplied by the caller, in a fixed order: loading
 * flags, then the current level with its stages, then stored preferences. It only reads values,
 * and parts that don't exist are skipped.
 */
#include "project/GameStateHash.hpp"

#include "engine/core/StateHash.hpp"
#include "engine/core/World.hpp"
#include "project/game/GameController.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/PrefsController.hpp"

#include <type_traits>
#include <variant>

namespace Corvane::Project {

namespace {

// Covers the outcome, money and countdown of one stage. A new piece of stage state that should
// tell two runs apart has to be added here.
void HashStage(Game::LevelStageItem& stage, engine::StateHasher& hasher) {
    hasher.Add(stage.IsActive());
    hasher.Add(stage.IsComplete());
    hasher.Add(static_cast<std::int64_t>(stage.FailedReason()));
    hasher.Add(stage.IsAlarm());
    hasher.Add(stage.IsNeedToExit());
    hasher.Add(stage.GetMoneyController().LevelMoney());
    const auto& timer = stage.GetTimerController();
    hasher.Add(timer.IsActive());
    hasher.Add(timer.IsPause());
    hasher.Add(timer.IsAlarm());
    hasher.Add(timer.CurrentTime());
    hasher.Add(timer.MaxTime());
}

void HashPreferences(engine::StateHasher& hasher) {
    const engine::prefs::PrefsStore* store = Tools::PrefsController::OpenStore();
    // Without an open store the preferences add nothing.
    if (store == nullptr) return;
    // The install's identity is made once per install and says nothing about the run.
    const std::string identity(engine::EnumName(Tools::EPrefsKey::app_user_id));
    store->ForEach([&](std::string_view key, const engine::prefs::PrefsStore::Value& value) {
        if (key == identity) return;
        // The key goes in before its value, so the same value under another key is a different
        // input.
        hasher.Add(key);
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // Strings are passed as views, like the keys; the other value types go to the
                // hasher as they are.
                if constexpr (std::is_same_v<V, std::string>)
                    hasher.Add(std::string_view(v));
                else
                    hasher.Add(v);
            },
            value);
    });
}

}  // namespace

void HashGameState(const engine::World& world, engine::StateHasher& hasher) {
    // With no active controller these two flags are left out rather than replaced by defaults.
    if (const auto* game = world.FindFirstActive<Game::GameController>()) {
        hasher.Add(game->IsLoading());
        hasher.Add(game->IsRestarting());
    }
    if (const auto* levels = world.FindFirstActive<Game::LevelsController>()) {
        hasher.Add(levels->GetCurrentLevelIndex());
        const Configs::LevelConfig* config = levels->GetCurrentLevelConfig();
        // -1 stands for "no config", so that case still adds a value.
        hasher.Add(config != nullptr ? config->GetLevelIndex() : -1);
        if (Game::LevelItem* level = levels->GetCurrentLevelItem()) {
            hasher.Add(level->IsActive());
            hasher.Add(level->IsComplete());
            hasher.Add(static_cast<std::int64_t>(level->FailedReason()));
            // Stages go in by their order in the list; empty slots are passed over.
            for (const auto& stage : level->_stages)
                if (auto* s = stage.Get()) HashStage(*s, hasher);
        }
    }
    HashPreferences(hasher);
}

}  // namespace Corvane::Project
