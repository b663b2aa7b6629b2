#pragma once
/// Implemented by components that want the animation events of the animator on their object.

namespace engine {

struct AnimationEvent;

class IAnimationEventReceiver {
  public:
    virtual ~IAnimationEventReceiver() = default;
    /// Called once each time playback passes the event, in time order, during the animation step.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
