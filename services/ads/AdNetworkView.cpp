/*
 * Draws the ad network's state on a canvas built once in code, and passes taps back to the
 * network. Control runs in a loop: a tap handler only asks the network to act, and the next
 * OnUpdate reads the resulting state and switches the objects on or off. The shown and placed
 * members remember what is already on screen, so texts and layout are rewritten only when
 * something changed. SetNetwork has to come first, because it builds the canvas and OnUpdate does
 * nothing without a network.
 */
#include "services/ads/AdNetworkView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <cmath>

namespace Corvane::Services {

namespace {
using engine::ui::Alignment;
using engine::ui::RectTransform;

constexpr glm::vec2 kReference{1080.0f, 1920.0f};
constexpr glm::vec2 kBannerSize{960.0f, 150.0f};

// With a zero size delta the rectangle fills exactly the span between its anchors, so min and max
// are fractions of the parent. The card's {0.1, 0.3} to {0.9, 0.78} takes 80% of the width and 48%
// of the height.
engine::GameObject& Box(engine::World& world, const char* name, engine::Transform& parent, glm::vec2 min,
                        glm::vec2 max) {
    engine::GameObject& go = world.CreateGameObject(name, &parent);
    auto& rect = go.AddComponent<RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    return go;
}

// Labels don't take raycasts, so a tap on a text reaches the button it lies on, such as the close
// button under its "X".
engine::ui::Text& Label(engine::World& world, const char* name, engine::Transform& parent, glm::vec2 min,
                        glm::vec2 max, float size, const engine::Color& colour) {
    auto& text = Box(world, name, parent, min, max).AddComponent<engine::ui::Text>();
    text.SetFontSize(size);
    text.SetAlignment(Alignment::MiddleCenter);
    text.SetColor(colour);
    text.SetRaycastTarget(false);
    return text;
}

// The anchor point of each banner position: x from the left, y from the bottom.
glm::vec2 AnchorOf(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft:
            return {0.0f, 1.0f};
        case BannerPosition::TopCenter:
            return {0.5f, 1.0f};
        case BannerPosition::TopRight:
            return {1.0f, 1.0f};
        case BannerPosition::Centered:
            return {0.5f, 0.5f};
        case BannerPosition::CenterLeft:
            return {0.0f, 0.5f};
        case BannerPosition::CenterRight:
            return {1.0f, 0.5f};
        case BannerPosition::BottomLeft:
            return {0.0f, 0.0f};
        case BannerPosition::BottomCenter:
            return {0.5f, 0.0f};
        case BannerPosition::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value that is no enumerator; it gets the same point as BottomCenter.
    // Leaving out a default label lets compilers warn when a new position has no case.
    return {0.5f, 0.0f};
}
}  // namespace

// The canvas is built on the first call only. A later call swaps the network, and the existing
// objects follow the new one from the next OnUpdate.
void AdNetworkView::SetNetwork(std::shared_ptr<AdMediationNetwork> network) {
    network_ = std::move(network);
    if (!canvas_) Build();
}

void AdNetworkView::Build() {
    engine::World& world = GetWorld();
    engine::GameObject& canvasObject = world.CreateGameObject("AdsCanvas", &GetTransform());
    canvasObject.AddComponent<RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetSortOrder(kSortOrder);
    auto& scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(kReference);
    scaler.SetScreenMatchMode(engine::ui::ScreenMatchMode::Expand);
    canvas_ = &canvasObject;
    engine::Transform& root = canvasObject.GetTransform();

    // The full-screen ad: the backdrop takes every touch, so the game below gets none.
    engine::GameObject& full = Box(world, "FullScreenAd", root, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& backdrop = full.AddComponent<engine::ui::Image>();
    backdrop.SetColor({0.06f, 0.07f, 0.1f, 0.97f});
    backdrop.SetRaycastTarget(true);
    title_ = &Label(world, "Title", full.GetTransform(), {0.05f, 0.86f}, {0.95f, 0.94f}, 64.0f,
                    {0.75f, 0.78f, 0.85f, 1.0f});

    engine::GameObject& card = Box(world, "Card", full.GetTransform(), {0.1f, 0.3f}, {0.9f, 0.78f});
    auto& cardImage = card.AddComponent<engine::ui::Image>();
    cardImage.SetSprite("rounded_rect");
    cardImage.SetColor({0.95f, 0.74f, 0.2f, 1.0f});
    // The click belongs to the card and not to the backdrop, so a tap beside the card is swallowed
    // without counting as a click on the ad.
    card.AddComponent<engine::ui::Button>().onClick.Add<&AdNetworkView::OnAdTap>(this);
    body_ = &Label(world, "Body", card.GetTransform(), {0.05f, 0.1f}, {0.95f, 0.9f}, 46.0f,
                   {0.1f, 0.08f, 0.05f, 1.0f});

    countdown_ = &Label(world, "Countdown", full.GetTransform(), {0.05f, 0.14f}, {0.95f, 0.24f}, 60.0f,
                        {1.0f, 1.0f, 1.0f, 1.0f});

    engine::GameObject& close = Box(world, "CloseButton", full.GetTransform(), {0.84f, 0.9f}, {0.97f, 0.97f});
    auto& closeImage = close.AddComponent<engine::ui::Image>();
    closeImage.SetSprite("rounded_rect");
    closeImage.SetColor({0.85f, 0.25f, 0.25f, 1.0f});
    close.AddComponent<engine::ui::Button>().onClick.Add<&AdNetworkView::OnClose>(this);
    Label(world, "Caption", close.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}, 64.0f, {1.0f, 1.0f, 1.0f, 1.0f})
        .SetText("X");
    fullScreen_ = &full;
    closeButton_ = &close;
    // Starts hidden; OnUpdate activates it in the first frame whose state says an ad is showing.
    full.SetActive(false);

    // The banner: a strip at its anchor, kept inside the screen.
    engine::GameObject& strip = world.CreateGameObject("Banner", &root);
    // The strip hangs from the canvas root and not from the full-screen ad, so each can be shown
    // without the other.
    auto& rect = strip.AddComponent<RectTransform>();
    rect.SetSizeDelta(kBannerSize);
    auto& image = strip.AddComponent<engine::ui::Image>();
    image.SetRaycastTarget(true);
    strip.AddComponent<engine::ui::Button>().onClick.Add<&AdNetworkView::OnBannerTap>(this);
    bannerText_ = &Label(world, "Text", strip.GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}, 44.0f,
                         {0.15f, 0.15f, 0.2f, 1.0f});
    banner_ = &strip;
    bannerImage_ = &image;
    bannerRect_ = &rect;
    strip.SetActive(false);
}

void AdNetworkView::PlaceBanner(BannerPosition position) {
    auto* rect = bannerRect_.Get();
    // placed_ is needed because placedAt_ starts as BottomCenter: without it, a first request for
    // that position would look already done and the strip would never be anchored.
    if (rect == nullptr || (placed_ && position == placedAt_)) return;
    const glm::vec2 anchor = AnchorOf(position);
    // Both anchors are the same point, so the strip's size comes from its size delta alone. For
    // TopRight, anchor and pivot are both {1, 1}, which puts the strip's top right corner on the
    // screen's.
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);  // the strip sits inside the screen at its corner or edge
    rect->SetAnchoredPosition({0.0f, 0.0f});
    placedAt_ = position;
    placed_ = true;
}

void AdNetworkView::OnUpdate(float) {
    if (!network_) return;
    // One copy of the state serves the whole full-screen part, so the checks below agree with each
    // other within a frame.
    const FullScreenAdState ad = network_->CurrentFullScreenAd();
    if (auto* full = fullScreen_.Get()) {
        if (full->ActiveSelf() != ad.showing) full->SetActive(ad.showing);
        if (ad.showing) {
            const bool rewarded = ad.format == AdFormat::Rewarded;
            // Title and body are written once per ad unit. The branch for a closed ad clears
            // shownUnit_, so the same unit's next ad writes them again.
            if (ad.adUnitId != shownUnit_) {
                shownUnit_ = ad.adUnitId;
                if (auto* t = title_.Get()) t->SetText(rewarded ? "Rewarded ad" : "Advertisement");
                if (auto* b = body_.Get()) b->SetText(std::string("Pilfero test ad\n") + ad.adUnitId);
            }
            // Rounding up keeps the count from reaching 0 early: 4.2 seconds left shows 5 and 0.3
            // shows 1. Other formats have no countdown and use 0.
            const int seconds = rewarded ? static_cast<int>(std::ceil(ad.rewardSecondsLeft)) : 0;
            // After a reset shownSeconds_ is -1, so even an ad without a countdown, at 0, passes
            // this test once and empties the label left by an earlier rewarded ad. The granted
            // flag is compared too, because the text must change on the grant even if the seconds
            // don't.
            if (seconds != shownSeconds_ || ad.rewardGranted != shownGranted_) {
                shownSeconds_ = seconds;
                shownGranted_ = ad.rewardGranted;
                const AdNetworkSettings& s = network_->Settings();
                countdownText_ = !rewarded ? std::string()
                                 : ad.rewardGranted
                                     ? "Reward granted: " + AdReward{s.rewardLabel, s.rewardAmount}.ToString()
                                     : "Reward in " + std::to_string(seconds);
                if (auto* c = countdown_.Get()) c->SetText(countdownText_);
            }
        } else if (!shownUnit_.empty()) {
            // Runs once after an ad goes away, as shownUnit_ is empty from then on. Clearing
            // countdownText_ makes CountdownText() return empty while no ad is up.
            shownUnit_.clear();
            shownSeconds_ = -1;
            countdownText_.clear();
        }
    }
    const BannerState banner = network_->CurrentBanner();
    if (auto* strip = banner_.Get()) {
        const bool show = banner.created && banner.shown;
        // Position, colour and text are applied on the change from hidden to shown, before
        // SetActive, so the strip doesn't appear with its previous look.
        if (strip->ActiveSelf() != show) {
            if (show) {
                PlaceBanner(banner.position);
                if (auto* image = bannerImage_.Get()) image->SetColor(banner.backColor);
                if (auto* text = bannerText_.Get()) text->SetText("Test banner  " + banner.adUnitId);
            }
            strip->SetActive(show);
        }
    }
}

// Answers from the object on screen and not from the network, so a change in the network shows
// here only after the next OnUpdate.
bool AdNetworkView::IsFullScreenAdShown() const {
    const auto* full = fullScreen_.Get();
    return full != nullptr && full->ActiveSelf();
}

bool AdNetworkView::IsBannerShown() const {
    const auto* strip = banner_.Get();
    return strip != nullptr && strip->ActiveSelf();
}

// Doesn't hide anything itself: the ad leaves the screen when OnUpdate sees that the network no
// longer reports it as showing.
void AdNetworkView::OnClose() {
    if (network_) network_->CloseFullScreenAd();
}

void AdNetworkView::OnAdTap() {
    if (network_) network_->ClickFullScreenAd();
}

void AdNetworkView::OnBannerTap() {
    if (network_) network_->ClickBanner();
}

}  // namespace Corvane::Services
