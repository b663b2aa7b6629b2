// A component joining its world's system: found when there, and said once when missing.
#include "engine/core/SystemJoin.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

class Orchestra final : public WorldSystem {
  public:
    int members = 0;
};

class Player : public Component {
  public:
    Orchestra* joined = nullptr;

  protected:
    void OnEnable() override {
        joined = JoinSystem<Orchestra>(*this, "Player", reported_);
        if (joined != nullptr) ++joined->members;
    }

  private:
    // The flag belongs to one component and outlives a single enable, so a Player that has warned
    // stays quiet the next time, while another Player still gives its own warning.
    bool reported_ = false;
};

TEST(SystemJoinTest, AMissingSystemIsSaidOncePerComponentAndJoinedAtTheNextEnable) {
    log::ScopedLogCapture capture;
    World world;
    GameObject& go = world.CreateGameObject("Violin");
    auto& player = go.AddComponent<Player>();
    // This second Player is never toggled, so its warning comes from being added. Together with
    // the Violin's that makes the two expected below.
    world.CreateGameObject("Cello").AddComponent<Player>();
    EXPECT_EQ(player.joined, nullptr);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(capture.Count(log::Level::Warning), 2u) << "once for each component, not at each enable";
    EXPECT_TRUE(
        capture.Contains(log::Level::Warning,
                         "Player -> OnEnable -> 'Violin': the world has no Orchestra; the Player works "
                         "without it until one is added"));

    auto& orchestra = world.AddSystem<Orchestra>();
    // Adding the system joins nobody by itself: the lookup sits in OnEnable, so the object has to
    // go off and on. Only the Violin does, which leaves members at 1.
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_EQ(player.joined, &orchestra);
    EXPECT_EQ(orchestra.members, 1);
    EXPECT_EQ(capture.Count(log::Level::Warning), 2u);
}

}  // namespace
}  // namespace engine::test
