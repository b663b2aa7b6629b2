// SafeKill and IsSafeActive on an empty handle, a finished tween and a running one.

#include "ExtensionsFixture.hpp"
#include "extensions/TweenExtensions.hpp"

namespace Corvane::Extensions::test {
namespace {

using engine::tween::Ease;
using engine::tween::TweenHandle;

class TweenExtensionsTest : public ExtensionsFixture {
  protected:
    // The tween keeps writing through this field's address, so the tests read its progress here.
    float value = 0.0f;
    int completions = 0;

    // Linear easing over 0.5 seconds makes the value predictable: it is 0.5 after 0.25 seconds.
    // The callback captures the fixture, so a completion shows up in the counter.
    TweenHandle Start() {
        return tweens.To(&value, 1.0f, 0.5f).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    }
};

TEST_F(TweenExtensionsTest, EmptyAndFinishedHandlesAreQuietNoOps) {
    const TweenHandle none;
    EXPECT_FALSE(IsSafeActive(none));
    EXPECT_FALSE(SafeKill(none));
    EXPECT_FALSE(SafeKill(none, true));

    const TweenHandle finished = Start();
    Run(0.5f);
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(IsSafeActive(finished));
    EXPECT_FALSE(SafeKill(finished, true));
    EXPECT_EQ(completions, 1);  // a finished tween does not complete again
}

TEST_F(TweenExtensionsTest, KillingARunningTweenLeavesItWhereItIs) {
    const TweenHandle running = Start();
    Run(0.25f);
    EXPECT_TRUE(IsSafeActive(running));
    EXPECT_TRUE(SafeKill(running));
    EXPECT_FALSE(IsSafeActive(running));
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Together with the first 0.25 seconds this goes past the tween's natural end at 0.5, so a
    // tween that was still alive would have moved the value and counted a completion.
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(SafeKill(running));  // a second kill finds nothing
}

TEST_F(TweenExtensionsTest, KillingWithCompleteJumpsToTheEnd) {
    const TweenHandle running = Start();
    // A quarter of the duration leaves the value near 0.25, so the exact 1.0 below can come only
    // from the jump to the end.
    Run(0.125f);
    EXPECT_TRUE(SafeKill(running, true));
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenExtensionsTest, SequencesAreHandledTheSameWay) {
    engine::tween::SequenceHandle sequence = tweens.Sequence().Append(Start());
    EXPECT_TRUE(IsSafeActive(sequence));
    EXPECT_TRUE(SafeKill(sequence));
    EXPECT_FALSE(IsSafeActive(sequence));
}

}  // namespace
}  // namespace Corvane::Extensions::test
