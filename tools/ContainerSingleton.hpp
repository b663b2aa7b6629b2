#pragma once
// A plain object with one reachable instance that the container also manages: either the object
// the container made registers itself at start-up, or Instance makes one on first use.

#include "engine/di/Hooks.hpp"

#include <memory>

namespace Corvane::Tools {

template <class T>
class ContainerSingleton : public engine::di::IInitializable, public engine::di::ILateDisposable {
  public:
    static T* Instance() {
        if (instance_ == nullptr) {
            owned_ = std::make_unique<T>();
            instance_ = owned_.get();
        }
        return instance_;
    }
    static bool HasInstance() { return instance_ != nullptr; }

    void Initialize() override {
        if (instance_ == nullptr) instance_ = static_cast<T*>(this);
    }
    void LateDispose() override {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

  protected:
    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }

  private:
    static inline T* instance_ = nullptr;
    static inline std::unique_ptr<T> owned_;  // the one Instance made, if it made one
};

}  // namespace Corvane::Tools
