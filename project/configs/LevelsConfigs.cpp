/*
 * Keeps the ordered list of levels, picks the level and colour theme for an index, and records
 * progress in the preferences. Initialize must run before progress is read or written, because it
 * gives each config the index used for its flags. Indices past the list either wrap around or draw
 * from a shuffled queue that is refilled when empty.
 */
#include "project/configs/LevelsConfigs.hpp"

#include "engine/core/World.hpp"
#include "project/configs/ConfigChecks.hpp"
#include "tools/PrefsController.hpp"

#include <algorithm>
#include <limits>
#include <random>
#include <string>

namespace Corvane::Project::Configs {

namespace {
// Uses the current world's generator if there is one. The fallback has a fixed seed and keeps its
// state between calls, so its sequence repeats from run to run.
std::mt19937& RandomSource() {
    if (engine::World* world = engine::World::Current()) return world->Random();
    static std::mt19937 fallback{1};
    return fallback;
}
}  // namespace

using Tools::EPrefsKey;
using Tools::PrefsController;

// Collects all problems instead of stopping at the first. A config listed at 0, 1 and 2 gives one
// error for entry 1 and two for entry 2, one per earlier place.
void LevelsConfigs::Validate(engine::ContentErrors& errors) const {
    if (_configs.empty()) errors.Add("/fields/_configs", "at least one level is needed");
    if (_levelColorsConfigs.empty())
        errors.Add("/fields/_levelColorsConfigs", "at least one colour theme is needed");
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        if (!_configs[i]) {
            errors.Add("/fields/_configs/" + std::to_string(i), "every level must be set");
            continue;
        }
        // A level's position is its index (its progress flags' postfix): one config in two places
        // would take the later index and share its flags with the earlier one.
        for (std::size_t j = 0; j < i; ++j)
            if (_configs[j] && _configs[j].Get() == _configs[i].Get())
                errors.Add("/fields/_configs/" + std::to_string(i),
                           "'" + _configs[i].path + "' is listed twice (also at " + std::to_string(j) + ")");
    }
    RequireNonNegative(errors, "_colorsDistance", _colorsDistance);
}

void LevelsConfigs::Initialize() {
    if (_configs.empty()) return;
    SortLevelItems();
    for (auto& config : _configs)
        if (config) config->Initialize();
}

// Does not reorder anything: it writes each position into its config, replacing the authored
// index. An unset entry still uses up its number, so a gap at 1 leaves indices 0 and 2.
void LevelsConfigs::SortLevelItems() {
    for (std::size_t i = 0; i < _configs.size(); ++i)
        if (_configs[i]) _configs[i]->SetLevelIndex(static_cast<std::int32_t>(i));
}

LevelConfig* LevelsConfigs::GetLevelConfig(int index, bool useRandomIfOverride) {
    const int n = static_cast<int>(_configs.size());
    if (n == 0) return nullptr;
    if (index >= 0 && index < n) return _configs[static_cast<std::size_t>(index)].Get();
    // Wraps in both directions: with five levels, 7 gives 2 and -1 gives 4. Adding n corrects the
    // negative remainder that C++ yields for negative indices.
    if (!useRandomIfOverride) return _configs[static_cast<std::size_t>(((index % n) + n) % n)].Get();
    GenerateRandomLevels();
    if (_randomLevels->empty()) return nullptr;
    // Each draw uses up an entry, so asking twice for the same index past the list can return
    // different levels.
    LevelConfig* next = _randomLevels->front();
    _randomLevels->pop_front();
    return next;
}

void LevelsConfigs::GenerateRandomLevels() {
    // Refills only an empty queue, so each set entry is drawn once before a new shuffle starts.
    if (_randomLevels && !_randomLevels->empty()) return;
    _randomLevels.emplace();
    std::vector<LevelConfig*> working;
    for (auto& c : _configs) working.push_back(c.Get());
    while (!working.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, working.size() - 1);
        const std::size_t at = pick(RandomSource());
        LevelConfig* config = working[at];
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(at));
        // Unset entries are dropped here, so the queue can remain empty; GetLevelConfig then
        // returns null.
        if (config != nullptr) _randomLevels->push_back(config);
    }
}

LevelColorsConfig* LevelsConfigs::GetLevelColorConfig(int levelIndex) const {
    const int m = static_cast<int>(_levelColorsConfigs.size());
    if (m < 1) return nullptr;
    // Consecutive levels share a theme: with a distance of 3 and two themes, levels 0 to 2 get
    // theme 0, 3 to 5 theme 1, and 6 to 8 theme 0 again. A distance of 0 would divide by zero, so
    // it puts all levels in group 0.
    const int group = _colorsDistance == 0 ? 0 : levelIndex / _colorsDistance;
    return _levelColorsConfigs[static_cast<std::size_t>(((group % m) + m) % m)].Get();
}

bool LevelsConfigs::IsLevelComplete(const LevelConfig& config) const {
    // Reads the counter, not the level's own flag: a counter of 3 means indices 0 to 2 are
    // complete.
    return config.GetLevelIndex() < PrefsController::GetInt(EPrefsKey::player_level_current, 0);
}

// If level 7 is played with the config of index 2, the flag is stored for 2 and the counter
// becomes 8. Replaying level 1 afterwards leaves it at 8.
void LevelsConfigs::SetLevelAsComplete(const LevelConfig& config, int playedLevelIndex) {
    PrefsController::SetBool(EPrefsKey::game_level_complete, std::to_string(config.GetLevelIndex()), true,
                             true);
    // The counter is the index of the level to play next. It follows the level played, not its
    // config: past the authored list the configs are reused, and the config's index would freeze
    // the counter. Replaying an earlier level must not move it past the level after the one played.
    const std::int32_t stored = PrefsController::GetInt(EPrefsKey::player_level_current, 0);
    // At the largest 32-bit value the index is kept, since adding 1 would overflow.
    const std::int32_t next =
        playedLevelIndex < std::numeric_limits<std::int32_t>::max() ? playedLevelIndex + 1 : playedLevelIndex;
    PrefsController::SetInt(EPrefsKey::player_level_current, std::max(stored, next), true);
    if (config.IsTutorLevel()) SetLevelTutorialAsComplete(config);
}

void LevelsConfigs::SetLevelTutorialAsComplete(const LevelConfig& config) {
    PrefsController::SetBool(EPrefsKey::game_tutor_complete, std::to_string(config.GetLevelIndex()), true,
                             true);
}

// A level without a stored tutorial flag counts as not complete.
bool LevelsConfigs::IsLevelTutorComplete(const LevelConfig& config) const {
    return PrefsController::GetBool(EPrefsKey::game_tutor_complete, std::to_string(config.GetLevelIndex()),
                                    false);
}

}  // namespace Corvane::Project::Configs
