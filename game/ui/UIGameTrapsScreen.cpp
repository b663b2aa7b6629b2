/*
 * Turns level, stage, tutorial and drag events into trap buttons and placed traps. A set level
 * leads to its stages, a set stage supplies the trap controller and the tutorial events, and an
 * activated stage rebuilds the buttons from a pool. During a drag the icon's position becomes a
 * screen point through the UI canvas, then a ray through the game camera, which the stage's trap
 * controller tests. The current tutorial step is shared state: while it is set, it narrows where a
 * drop counts.
 */
#include "game/ui/UIGameTrapsScreen.hpp"

#include "analytics/AnalyticsController.hpp"
#include "engine/log/Log.hpp"
#include "extensions/UIWorldPoints.hpp"
#include "game/player/PlayerCharacterController.hpp"
#include "game/traps/BaseTrapInteractiveItem.hpp"
#include "game/traps/LevelTrapItemsController.hpp"
#include "project/configs/PlayerConfig.hpp"
#include "project/configs/TrapsConfigs.hpp"
#include "project/game/LevelsController.hpp"
#include "project/game/tutorial/LevelTutorTrapItem.hpp"
#include "tools/VibrationController.hpp"

namespace Corvane::Pilfero::Game::UI {

using Project::Game::ELevelTutorItemType;
using Project::Game::LevelItem;
using Project::Game::LevelStageItem;
using Project::Game::LevelTutorTrapItem;

namespace {
void Vibrate(Tools::EVibrationType type) {
    Tools::VibrationController::Instance()->Play(type);
}
}  // namespace

// The other stage and tutorial subscriptions hang off this one: the level set here hands over its
// stages, and a stage hands over its activity and tutorial events.
void UIGameTrapsScreen::Initialize(Project::Game::LevelsController& levelsController) {
    levelsController.onLevelItemSet.Resubscribe<&UIGameTrapsScreen::OnLevelItemSet>(this);
}

void UIGameTrapsScreen::Initialize(PlayerCharacterController& playerCharacterController) {
    _playerCharacterController = &playerCharacterController;
}

void UIGameTrapsScreen::OnStart() {
    FindCameras();
}

// Looks up only what is still missing, so it can be called before every ray and before the hand is
// shown; a camera not found at start gets another chance then. `_uiCamera` holds a canvas, not a
// camera.
void UIGameTrapsScreen::FindCameras() {
    if (!_uiCamera) _uiCamera = Extensions::FindCanvas(GetTransform());
    if (!_gameCamera) _gameCamera = Extensions::FindCamera(GetWorld(), Tools::ECameraType::GAME);
}

bool UIGameTrapsScreen::IsTutorialActive() const {
    return static_cast<bool>(_currentLevelTutorTrapItem);
}

// Gives nullptr both for a trap not offered on this level and for a button whose handle no longer
// resolves.
UIGameTrapItem* UIGameTrapsScreen::ItemOf(EInteractiveItemId itemId) const {
    const auto it = _currentItems.find(itemId);
    return it != _currentItems.end() ? it->second.Get() : nullptr;
}

void UIGameTrapsScreen::OnLevelItemSet(int levelIndex, LevelItem* levelItem) {
    // Stored even when the level is null; stage activation later reads it to choose the buttons.
    _currentLevelIndex = levelIndex;
    if (levelItem == nullptr) return;
    levelItem->onLevelStageSet.Resubscribe<&UIGameTrapsScreen::OnLevelStageItemSet>(this);
}

void UIGameTrapsScreen::OnLevelStageItemSet(LevelStageItem* stage) {
    if (stage == nullptr) return;
    stage->onActive.Resubscribe<&UIGameTrapsScreen::OnLevelStageItemActive>(this);
    _levelTrapItemsController = stage->GetTrapItemsController();
    if (auto* tutorial = stage->GetTutorialController()) {
        tutorial->onItemActive.Resubscribe<&UIGameTrapsScreen::OnLevelTutorialItemActive>(this);
        tutorial->onItemComplete.Resubscribe<&UIGameTrapsScreen::OnLevelTutorItemComplete>(this);
    }
}

void UIGameTrapsScreen::ForgetTutorItem() {
    _currentLevelTutorTrapItem = nullptr;
    if (auto* hand = _tutorHandItem.Get()) hand->Hide();
}

void UIGameTrapsScreen::OnLevelStageItemActive(LevelStageItem*, bool value) {
    // Runs for activation and deactivation alike, so a step left over from an earlier stage cannot
    // restrict drops or keep its hand on screen.
    ForgetTutorItem();
    if (!value) {
        DoHide(nullptr);
        return;
    }
    InitializeLevelItems(_currentLevelIndex);
    // A level below every trap's activation level yields no buttons, and the screen then stays
    // unshown.
    if (!_currentItems.empty()) DoShow(nullptr);
}

void UIGameTrapsScreen::InitializeLevelItems(int levelIndex) {
    if (!_trapItemsPoolManager) {
        engine::Transform* root = _rootTrapItems ? &_rootTrapItems->GetTransform() : &GetTransform();
        _trapItemsPoolManager = std::make_unique<Pool>(_baseTrapItem.Get(), root);
    }
    // The map refers to pooled buttons, so it is emptied before the pool takes them back.
    _currentItems.clear();
    _trapItemsPoolManager->ClearUsedItems(true, false);
    if (_trapsConfigs == nullptr) return;
    for (const EInteractiveItemId id : _trapsConfigs->GetItemsIds()) {
        const Project::Configs::TrapConfig* config = _trapsConfigs->GetItemConfig(id);
        // With an activation level of 3, the trap is skipped at index 2, offered at 3 with the
        // tutor flag true, and offered at 4 with the flag false.
        if (config == nullptr || levelIndex < config->GetLevelActivate()) continue;
        UIGameTrapItem* item = _trapItemsPoolManager->GetItem(true);
        if (item == nullptr) continue;
        // A reused button may still be marked as dragging from its last use; this clears the mark
        // without raising onEndDrag.
        item->EndDrag();
        item->ResetDragPanel();
        item->CheckAvailable();
        item->SetTrapConfig(*config, levelIndex == config->GetLevelActivate());
        item->onBeginDrag.Resubscribe<&UIGameTrapsScreen::OnItemBeginDrag>(this);
        item->onDrag.Resubscribe<&UIGameTrapsScreen::OnItemDrag>(this);
        item->onEndDrag.Resubscribe<&UIGameTrapsScreen::OnItemEndDrag>(this);
        item->SetActive(true);
        item->ResetDragPanel();
        _currentItems[id] = item;
    }
}

// Without a player config, both the placement test and the trap's creation get a radius of 0.
float UIGameTrapsScreen::PlayerRadius() const {
    return _playerConfig != nullptr ? _playerConfig->GetTrapPlaceRadius() : 0.0f;
}

// None when the canvas or the game camera is missing, which callers treat as a place where no trap
// can go.
std::optional<engine::render::Ray> UIGameTrapsScreen::RayFor(const glm::vec3& itemPosition) {
    FindCameras();
    const auto* canvas = _uiCamera.Get();
    const auto* camera = _gameCamera.Get();
    if (canvas == nullptr || camera == nullptr) return std::nullopt;
    return Extensions::ScreenPointToRay(*camera, canvas->WorldToScreenPoint(itemPosition));
}

std::optional<glm::vec3> UIGameTrapsScreen::CheckRaycast(const Project::Configs::TrapConfig& trapConfig,
                                                         const glm::vec3& itemPosition) {
    auto* traps = _levelTrapItemsController.Get();
    const auto ray = RayFor(itemPosition);
    if (traps == nullptr || !ray) return std::nullopt;
    std::optional<glm::vec3> point = traps->CheckRaycast(*ray, trapConfig.GetPlaceRadius(), PlayerRadius());
    // The tutorial step judges the point the trap controller found, not the icon's position, so it
    // can only refuse places that were otherwise valid.
    if (point)
        if (const auto* step = _currentLevelTutorTrapItem.Get(); step != nullptr && !step->CheckPlace(*point))
            return std::nullopt;
    return point;
}

// Tests the icon's position rather than the pointer's, since the icon is drawn at an offset from
// the finger and the player aims with the icon.
std::optional<glm::vec3> UIGameTrapsScreen::CheckRaycast(UIGameTrapItem& trapItem) {
    const auto* config = trapItem.GetTrapConfig();
    const auto* icon = trapItem.GetIconTransform();
    if (config == nullptr || icon == nullptr) return std::nullopt;
    return CheckRaycast(*config, icon->GetTransform().Position());
}

void UIGameTrapsScreen::OnItemBeginDrag(UIGameTrapItem* item, glm::vec2) {
    if (item == nullptr) return;
    if (auto* player = _playerCharacterController.Get()) player->SetTrapSetter(true);
    // Tinted at once, so the icon shows the right colour before the first move event arrives.
    item->SetDragAvailableState(CheckRaycast(*item).has_value());
    Vibrate(Tools::EVibrationType::SoftImpact);
}

void UIGameTrapsScreen::OnItemDrag(UIGameTrapItem* item, glm::vec2) {
    if (item != nullptr) item->SetDragAvailableState(CheckRaycast(*item).has_value());
}

void UIGameTrapsScreen::OnItemEndDrag(UIGameTrapItem* item, glm::vec2) {
    if (item == nullptr) return;
    // The drop is tested afresh instead of relying on the last tint, as the scene may have changed
    // since the last drag event.
    if (CheckRaycast(*item)) {
        if (const auto* icon = item->GetIconTransform())
            OnPlaceTrapItem(*item, icon->GetTransform().Position());
        item->SetAsUsed();
        Vibrate(Tools::EVibrationType::SoftImpact);
    } else {
        Vibrate(Tools::EVibrationType::Warning);
    }
    // Reached after a placed and a refused drop alike, undoing the true set in OnItemBeginDrag.
    if (auto* player = _playerCharacterController.Get()) player->SetTrapSetter(false);
}

// Builds the ray again because CreateTrapItem takes a ray, not the point CheckRaycast found. The
// tutorial step and the analytics hear of the trap only once it exists.
void UIGameTrapsScreen::OnPlaceTrapItem(UIGameTrapItem& item, const glm::vec3& position) {
    auto* traps = _levelTrapItemsController.Get();
    const auto ray = RayFor(position);
    const auto* config = item.GetTrapConfig();
    if (traps == nullptr || !ray || config == nullptr) return;
    BaseTrapInteractiveItem* trap = traps->CreateTrapItem(*config, *ray, PlayerRadius());
    if (trap == nullptr) return;
    SetLevelTutorTrapItem(trap);
    engine::log::Info("UIGameTrapsScreen", "OnPlaceTrapItem", "use_trap {}",
                      engine::EnumName(trap->GetItemId()));
    Analytics::AnalyticsController::Instance()->use_trap(trap->GetItemId());
}

// Does nothing outside a trap step. The step stays current after receiving its trap; its
// completion event or a change of stage activity clears it.
void UIGameTrapsScreen::SetLevelTutorTrapItem(BaseTrapInteractiveItem* trapItem) {
    auto* step = _currentLevelTutorTrapItem.Get();
    if (step == nullptr) return;
    step->SetTrapItem(trapItem);
    if (auto* hand = _tutorHandItem.Get()) hand->DoHide();
}

// Only remembers the step, which from now on limits drops; the hand waits for the step's
// onWaitAction.
void UIGameTrapsScreen::OnLevelTutorialItemActive(BaseLevelTutorItem* item) {
    if (item == nullptr || item->GetItemType() != ELevelTutorItemType::TRAP_ITEM) return;
    auto* step = dynamic_cast<LevelTutorTrapItem*>(item);
    if (step == nullptr) return;
    _currentLevelTutorTrapItem = step;
    step->onWaitAction.Resubscribe<&UIGameTrapsScreen::LevelTutorTraItemStartWaiting>(this);
}

void UIGameTrapsScreen::OnLevelTutorItemComplete(BaseLevelTutorItem* item) {
    if (item != nullptr && item->GetItemType() == ELevelTutorItemType::TRAP_ITEM)
        _currentLevelTutorTrapItem = nullptr;
}

void UIGameTrapsScreen::LevelTutorTraItemStartWaiting() {
    auto* step = _currentLevelTutorTrapItem.Get();
    if (step == nullptr) return;
    UIGameTrapItem* item = ItemOf(step->GetTrapId());
    // The trap has no button on this stage, so the player could never place it and the step would
    // wait forever.
    if (item == nullptr) {
        step->SkipTutorItem();
        return;
    }
    if (!item->IsAvailable()) {
        // The step's trap was used before the step began. Without its charge the burglar would
        // wait for a trap that cannot be placed: give the charge back while the resident stands and
        // can still walk into it, otherwise (thrown, seated, down) pass the step by.
        const auto* enemy = step->GetEnemy();
        if (enemy == nullptr || !enemy->IsActive() || enemy->IsKilled() || enemy->IsStunned()) {
            step->SkipTutorItem();
            return;
        }
        // One charge is enough for the step: the count goes from 0 to 1, and IsAvailable is true
        // again.
        item->SetCount(1);
        item->CheckAvailable();
    }
    FindCameras();
    const auto* icon = item->GetIconTransform();
    const auto* spot = step->GetDestinationPoint();
    auto* hand = _tutorHandItem.Get();
    const auto* canvas = _uiCamera.Get();
    const auto* camera = _gameCamera.Get();
    // Without all five there is no hand to show, but the step remains current and its place check
    // still applies.
    if (icon == nullptr || spot == nullptr || hand == nullptr || canvas == nullptr || camera == nullptr)
        return;
    // The reverse of RayFor: the spot goes through the game camera to the screen, then through the
    // canvas to a UI world point, because the hand moves in the same space as the icon. The depth
    // in `to.z` is dropped.
    const glm::vec3 to = Extensions::WorldToScreenPoint(*camera, spot->Position());
    hand->Show(icon->GetTransform().Position(), canvas->ScreenToWorldPoint({to.x, to.y}));
}

}  // namespace Corvane::Pilfero::Game::UI
