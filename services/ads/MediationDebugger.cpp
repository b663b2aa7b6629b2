/*
 * Draws a debug window from the ad network's live state, querying it anew each frame and keeping
 * nothing between frames. Data flows back in two places: the slider sets the fill rate, and the
 * window's close button hides the debugger. Whether the window is drawn at all is the network's
 * own flag, tested first.
 */
#include "services/ads/MediationDebugger.hpp"

#include <imgui.h>

#include <string>

namespace Corvane::Services {

namespace {
// The fixed offset of 140 lines the values up in a second column whatever the length of the name.
void Row(const char* name, const std::string& value) {
    ImGui::TextUnformatted(name);
    ImGui::SameLine(140.0f);
    ImGui::TextUnformatted(value.c_str());
}
}  // namespace

void DrawMediationDebugger(AdMediationNetwork& network) {
    if (!network.IsMediationDebuggerShown()) return;
    // FirstUseEver applies size and position only when ImGui has no saved ones, so a window the
    // user has moved stays where it was put.
    ImGui::SetNextWindowSize(ImVec2(440.0f, 300.0f), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowPos(ImVec2(20.0f, 120.0f), ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin("Mediation debugger", &open)) {
        // A key without finished initialisation reads as "starting"; with neither, the network is
        // "not started".
        Row("Network", network.IsInitialized() ? "started"
                       : network.HasSdkKey()   ? "starting"
                                               : "not started");
        Row("SDK key", network.HasSdkKey() ? "set" : "not set (ads.sdk_key)");
        Row("Callbacks", network.Scheduler().IsThreaded() ? "on the network's threads" : "on frames");
        float fill = static_cast<float>(network.FillRate());
        ImGui::SetNextItemWidth(200.0f);
        // The slider returns true only in frames where it changed the value, so the rate isn't
        // written back, rounded to float, every frame.
        if (ImGui::SliderFloat("fill rate", &fill, 0.0f, 1.0f, "%.2f")) network.SetFillRate(fill);
        ImGui::Separator();
        if (ImGui::BeginTable("units", 7, ImGuiTableFlags_Borders | ImGuiTableFlags_SizingFixedFit)) {
            // The cells below are filled by position, so their order must match these seven
            // headers.
            for (const char* h : {"Format", "Ad unit", "State", "Error", "Loads", "Fills", "Shows"})
                ImGui::TableSetupColumn(h);
            ImGui::TableHeadersRow();
            for (const auto& unit : network.Units()) {
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                // EnumName's result is copied into a string because ImGui needs a terminated C
                // string; the temporary lives until the call ends.
                ImGui::TextUnformatted(std::string(engine::EnumName(unit.format)).c_str());
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(unit.adUnitId.c_str());
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(std::string(engine::EnumName(unit.state)).c_str());
                ImGui::TableNextColumn();
                ImGui::Text("%d", unit.lastError);
                ImGui::TableNextColumn();
                ImGui::Text("%d", unit.loadRequests);
                ImGui::TableNextColumn();
                ImGui::Text("%d", unit.fills);
                ImGui::TableNextColumn();
                ImGui::Text("%d", unit.shows);
            }
            ImGui::EndTable();
        }
        const BannerState banner = network.CurrentBanner();
        Row("Banner", banner.created
                          ? banner.adUnitId + " at " + std::string(engine::EnumName(banner.position)) +
                                (banner.shown ? ", shown" : ", hidden")
                          : std::string("not created"));
        const FullScreenAdState ad = network.CurrentFullScreenAd();
        Row("On screen", ad.showing ? std::string(engine::EnumName(ad.format)) + " " + ad.adUnitId
                                    : std::string("nothing"));
    }
    // End must follow Begin even when Begin returns false for a collapsed window, unlike EndTable,
    // which belongs only to a BeginTable that returned true.
    ImGui::End();
    if (!open) network.HideMediationDebugger();
}

}  // namespace Corvane::Services
