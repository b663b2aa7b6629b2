#pragma once
// A scene singleton that makes itself when first asked for. A second component of the class
// destroys its own object as it is created.

#include "tools/BaseSceneSingleton.hpp"

namespace Corvane::Tools {

template <class T>
class AutoCreateSingleton : public BaseSceneSingleton<T> {
  public:
    static T* Instance() {
        if (!instance_) instance_ = BaseSceneSingleton<T>::FindInstance();
        if (!instance_) instance_ = BaseSceneSingleton<T>::CreateInstance();
        return instance_.Get();
    }
    /// Whether this component is the instance (reading Instance may find or create it).
    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }
    /// Set and not destroyed; never finds or creates.
    static bool HasInstance() { return static_cast<bool>(instance_); }

  protected:
    void OnCreate() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
        } else if (instance_.Get() != static_cast<T*>(this)) {
            this->GetWorld().Destroy(this->GetGameObject());
        }
    }
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }

  private:
    static inline engine::Handle<T> instance_;
};

}  // namespace Corvane::Tools
