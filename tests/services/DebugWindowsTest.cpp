// The debug windows of the local services: the log console's filters over the log ring, and the
// mediation debugger.
#include "services/ads/MediationDebugger.hpp"
#include "services/log_console/LogConsole.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

namespace Corvane::Services::test {
namespace {

using engine::log::Level;

// Copies the text of the visible entries in the console's order, so a test can compare plain
// strings and keep them after the console changes.
std::vector<std::string> Lines(const LogConsole& console) {
    std::vector<std::string> out;
    for (const auto* entry : console.Visible()) out.push_back(entry->line);
    return out;
}

TEST(LogConsoleTest, ListsTheRingsNewLinesFilteredByLevelAndText) {
    // Room for four lines, so the fifth push further down drives out the oldest.
    engine::log::LogRing ring(4);
    ring.Push(Level::Debug, "A -> B -> quiet");
    ring.Push(Level::Info, "AdsController -> OnInitialized");
    LogConsole console(ring);
    console.Refresh();
    EXPECT_EQ(Lines(console).size(), 2u);
    ring.Push(Level::Warning, "RemoteConfigController -> ApplyRemoteSettings -> using default values");
    ring.Push(Level::Error, "MediationAdsWrapper -> OnRewardedAdFailedEvent -> error = 204");
    console.Refresh();
    // Of the four lines now held, the Debug and Info ones fall below this level and the last two
    // remain.
    console.SetMinimumLevel(Level::Warning);
    EXPECT_EQ(Lines(console), (std::vector<std::string>{
                                  "RemoteConfigController -> ApplyRemoteSettings -> using default values",
                                  "MediationAdsWrapper -> OnRewardedAdFailedEvent -> error = 204"}));
    // Lowering the level first leaves the text filter to act alone. It matches anywhere in a line:
    // "AdsController" and "MediationAdsWrapper" both contain it.
    console.SetMinimumLevel(Level::Debug);
    console.SetFilter("ADS");  // any case
    EXPECT_EQ(Lines(console),
              (std::vector<std::string>{"AdsController -> OnInitialized",
                                        "MediationAdsWrapper -> OnRewardedAdFailedEvent -> error = 204"}));
    // Past the ring's size the oldest lines go, as in the ring.
    ring.Push(Level::Info, "Ads -> fifth");
    // Five lines have been pushed and four are kept: "A -> B -> quiet" is gone, which makes the
    // AdsController line the oldest.
    console.Refresh();
    EXPECT_EQ(console.KeptCount(), 4u);
    console.SetFilter("");
    EXPECT_EQ(Lines(console).front(), "AdsController -> OnInitialized");
    console.Clear();
    EXPECT_TRUE(Lines(console).empty());
}

// Gives each test an ImGui context of its own without a platform or renderer backend, so the
// constructor sets up by hand what a backend would normally provide.
class GuiFrame : public ::testing::Test {
  protected:
    GuiFrame() {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // A null name keeps ImGui from loading or saving window layout in a file, which would
        // carry state from one run to the next.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(480.0f, 600.0f);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels builds the font atlas, which has to exist before the first
        // NewFrame. The pixels themselves are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }

  public:
    ~GuiFrame() override { ImGui::DestroyContext(); }

  protected:
    template <class Draw>
    void Frame(Draw draw) {
        ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        draw();
        ImGui::Render();
    }
    // ImGui keeps a window's record after it has first been drawn, so finding it is not enough:
    // Active tells whether it was submitted in the latest frame. A window never drawn is not found
    // at all.
    static bool WindowDrawn(const char* name) {
        const ImGuiWindow* w = ImGui::FindWindowByName(name);
        return w != nullptr && w->Active;
    }
};

TEST_F(GuiFrame, TheConsoleAndTheDebuggerDrawOnlyWhileShown) {
    engine::log::LogRing ring(8);
    ring.Push(Level::Info, "one line");
    LogConsole console(ring);
    AdNetworkSettings settings;
    AdMediationNetwork network(settings, MakeSteppedScheduler());
    network.SetSdkKey("secret-key");
    network.LoadInterstitial("unit");
    Frame([&] {
        console.Draw();
        DrawMediationDebugger(network);
    });
    EXPECT_FALSE(WindowDrawn("Log console"));
    EXPECT_FALSE(WindowDrawn("Mediation debugger"));
    console.Show();
    network.ShowMediationDebugger();
    Frame([&] {
        console.Draw();
        DrawMediationDebugger(network);
    });
    EXPECT_TRUE(WindowDrawn("Log console"));
    EXPECT_TRUE(WindowDrawn("Mediation debugger"));
    // The test never calls Refresh, so the console has taken the line from the ring by itself.
    EXPECT_EQ(console.KeptCount(), 1u);
}

}  // namespace
}  // namespace Corvane::Services::test
