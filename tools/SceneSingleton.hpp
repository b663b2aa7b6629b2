/*
 * Keeps one handle per T, shared by every instance of that type: Instance looks the object up when
 * the handle is empty, OnCreate claims the free slot or destroys the newcomer's game object, and
 * OnDestroy frees the slot.
 */
#pragma once
// A scene singleton that is only found, never created.

#include "tools/BaseSceneSingleton.hpp"

namespace Corvane::Tools {

template <class T>
class SceneSingleton : public BaseSceneSingleton<T> {
  public:
    static T* Instance() {
        if (!instance_) instance_ = BaseSceneSingleton<T>::FindInstance();
        return instance_.Get();
    }

  protected:
    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }
    void OnCreate() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
        } else if (instance_.Get() != static_cast<T*>(this)) {
            this->GetWorld().Destroy(this->GetGameObject());
        }
    }
    void OnDestroy() final {
        // A rejected duplicate gets here too and must not clear the slot another instance holds.
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }

  private:
    static inline engine::Handle<T> instance_;
};

}  // namespace Corvane::Tools
