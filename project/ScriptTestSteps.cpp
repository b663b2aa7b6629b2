#include "project/ScriptTestSteps.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "game/traps/BaseTrapInteractiveItem.hpp"
#include "project/game/LevelsController.hpp"
#include "tools/PrefsController.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

namespace Corvane::Project {

namespace {

// Accepts a word only if all of it is one finite number: "1.5" passes, while "1.5x" stops early
// and fails the end test. The isfinite test is needed because from_chars also reads "inf" and
// "nan".
std::optional<float> Number(const std::string& word) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Accepts whole numbers from 0 to 2147483647. "12.5" fails because parsing stops at the point, and
// a larger number fails with a range error.
std::optional<std::int32_t> Money(const std::string& word) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0) return std::nullopt;
    return value;
}

// "EnterExit/Exit" names Exit under EnterExit; a single name matches at any depth.
bool PathEndsWith(const engine::Transform& t, std::string_view path) {
    // Walks up the parents while cutting names off the path's end. For "EnterExit/Exit", `t` must
    // be called Exit and its parent EnterExit; then the path is empty and the match holds. An
    // empty path matches any transform.
    const engine::Transform* at = &t;
    while (!path.empty()) {
        if (at == nullptr) return false;
        const std::size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->GetGameObject().Name() != last) return false;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
        at = at->Parent();
    }
    return true;
}

// Searches depth first and tests a parent before its children, so the first match in that order
// wins. The root itself can match, and a longer path may name parents above the root.
engine::Transform* FindBelow(engine::Transform& root, std::string_view path) {
    if (PathEndsWith(root, path)) return &root;
    for (engine::Transform* child : root.Children())
        if (engine::Transform* found = FindBelow(*child, path)) return found;
    return nullptr;
}

engine::Transform* FindActive(const engine::World& world, std::string_view path) {
    std::vector<engine::Transform*> transforms;
    world.FindAll(transforms);
    for (engine::Transform* t : transforms)
        if (PathEndsWith(*t, path)) return t;
    return nullptr;
}

// Returns null when there is no active levels controller, no current level or no current stage.
Game::LevelStageItem* CurrentStage(const engine::World& world) {
    const auto* levels = world.FindFirstActive<Game::LevelsController>();
    Game::LevelItem* level = levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
    return level != nullptr ? level->GetCurrentStageItem() : nullptr;
}

std::string Place(engine::World& world, const std::vector<std::string>& words) {
    engine::Transform* object = FindActive(world, words[1]);
    if (object == nullptr) return "no active object is named '" + words[1] + "'";
    Game::LevelStageItem* stage = CurrentStage(world);
    // The current stage is searched before the whole world, so a name found in both resolves to
    // the stage's point.
    engine::Transform* point = stage != nullptr ? FindBelow(stage->GetTransform(), words[2]) : nullptr;
    if (point == nullptr) point = FindActive(world, words[2]);
    if (point == nullptr)
        return "no point is named '" + words[2] + "'" +
               (stage != nullptr ? " in the stage being played" : "");
    glm::vec3 offset(0.0f);
    // Six words are the verb, object, point and three offsets. The dereferences rely on
    // CheckScriptTestStep having parsed these same words.
    if (words.size() == 6) offset = {*Number(words[3]), *Number(words[4]), *Number(words[5])};
    object->SetPosition(point->Position() + offset);
    return {};
}

// A trap of the kind (its template under traps/) waiting on the stage's floor, as if placed there.
std::string Trap(engine::World& world, const std::vector<std::string>& words) {
    Game::LevelStageItem* stage = CurrentStage(world);
    if (stage == nullptr || !stage->IsActive()) return "no stage is being played";
    auto* assets = world.GetSystem<engine::AssetDatabase>();
    auto tpl = assets != nullptr ? assets->Load<engine::ObjectTemplate>("traps/" + words[1]) : nullptr;
    if (!tpl) return "no trap template traps/" + words[1];
    engine::GameObject* object = tpl->Instantiate(world, &stage->GetTransform());
    auto* trap = object != nullptr ? object->GetComponent<Pilfero::Game::BaseTrapInteractiveItem>() : nullptr;
    if (trap == nullptr) {
        if (object != nullptr) world.Destroy(*object);
        return "traps/" + words[1] + " is no trap";
    }
    object->GetTransform().SetLocalPosition({*Number(words[2]), *Number(words[3]), *Number(words[4])});
    trap->Initialize();
    trap->Restart(true);
    trap->SetActive(true);
    return {};
}

std::string Take(engine::World& world, const std::vector<std::string>& words) {
    Game::LevelStageItem* stage = CurrentStage(world);
    if (stage == nullptr || !stage->IsActive()) return "no stage is being played";
    auto* items = stage->_interactiveItemsController.Get();
    if (items == nullptr) return "the stage has no valuables";
    // `wanted` stays 0 for "all" and is not consulted in that mode.
    const bool all = words[1] == "all";
    const std::int32_t wanted = all ? 0 : *Money(words[1]);
    for (auto& item : items->_items) {
        // The total is tested before each item, so "take 0" takes nothing, and the final total may
        // exceed the request: if it goes from 60 to 120, a request for 100 stops at 120.
        if (!all && stage->GetMoneyController().LevelMoney() >= wanted) break;
        if (item) items->TakeItem(*item);
    }
    // The loop also ends when the items run out, so the total has to be compared once more.
    if (!all && stage->GetMoneyController().LevelMoney() < wanted)
        return "the stage holds less than " + words[1] + " (" +
               std::to_string(stage->GetMoneyController().LevelMoney()) + " taken)";
    return {};
}

// Compares as text, so the stored number is formatted first: an integer 3 matches "3" but not
// "03". The word "none" passes when the key is absent; if the key exists, "none" is compared like
// any other value.
std::string Stored(const std::vector<std::string>& words) {
    const engine::prefs::PrefsStore* store = Tools::PrefsController::OpenStore();
    if (store == nullptr) return "no preferences are open";
    if (!store->HasKey(words[1])) return words[2] == "none" ? "" : "nothing is stored under " + words[1];
    std::string held;
    store->ForEach([&](std::string_view key, const engine::prefs::PrefsStore::Value& value) {
        if (key != words[1]) return;
        if (const auto* i = std::get_if<std::int32_t>(&value))
            held = std::to_string(*i);
        else if (const auto* f = std::get_if<float>(&value))
            held = fmt::format("{}", *f);
        else
            held = std::get<std::string>(value);
    });
    if (held != words[2]) return words[1] + " holds " + held + ", not " + words[2];
    return {};
}

// "player_level_current" or a key with a postfix, "game_level_complete_0".
std::string Store(const std::vector<std::string>& words) {
    if (!Tools::PrefsController::IsOpen()) return "no preferences are open";
    const std::string& key = words[1];
    // The first name that fits wins. "game_level_complete_0" splits into the name
    // game_level_complete and the postfix "0"; the size test refuses a key that ends right after
    // the underscore.
    for (const auto& [value, name] : engine::EnumNames<Tools::EPrefsKey>::values) {
        if (key == name) {
            Tools::PrefsController::SetInt(value, *Money(words[2]), true);
            return {};
        }
        if (key.size() > name.size() + 1 && key.compare(0, name.size(), name) == 0 &&
            key[name.size()] == '_') {
            Tools::PrefsController::SetInt(value, std::string_view(key).substr(name.size() + 1),
                                           *Money(words[2]), true);
            return {};
        }
    }
    return "no stored preference is named '" + key + "'";
}

}  // namespace

std::string CheckScriptTestStep(const std::vector<std::string>& words) {
    if (words.empty()) return "no verb";
    const std::string& verb = words[0];
    if (verb == "place") {
        if (words.size() != 3 && words.size() != 6) return "takes OBJECT POINT [DX DY DZ]";
        for (std::size_t i = 3; i < words.size(); ++i)
            if (!Number(words[i])) return "the offset takes numbers, not '" + words[i] + "'";
        return {};
    }
    if (verb == "take") {
        if (words.size() != 2 || (words[1] != "all" && !Money(words[1])))
            return "takes MONEY (a whole number) or all";
        return {};
    }
    if (verb == "trap") {
        if (words.size() != 5) return "takes KIND X Y Z";
        for (std::size_t i = 2; i < words.size(); ++i)
            if (!Number(words[i])) return "the position takes numbers, not '" + words[i] + "'";
        return {};
    }
    if (verb == "stored") return words.size() == 3 ? std::string() : std::string("takes KEY VALUE");
    if (verb == "store") {
        if (words.size() != 3 || !Money(words[2])) return "takes KEY N (a whole number, 0 or more)";
        return {};
    }
    return "unknown test step '" + verb + "' (test steps: place, take, trap, stored, store)";
}

std::string RunScriptTestStep(engine::AppContext& app, const std::vector<std::string>& words) {
    if (std::string why = CheckScriptTestStep(words); !why.empty()) return why;
    if (words[0] == "place") return Place(app.world, words);
    if (words[0] == "take") return Take(app.world, words);
    if (words[0] == "trap") return Trap(app.world, words);
    if (words[0] == "store") return Store(words);
    return Stored(words);
}

}  // namespace Corvane::Project
