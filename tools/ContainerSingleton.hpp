#pragma once
// A plain object with one reachable instance that the container also manages: either the object
// the container made registers itself at start-up, or Instance makes one on first use. The
// instance is recorded in the innermost live world, so two worlds never share it.
//
// Always there while a world runs: callers use Instance() without checking it. Only with no live
// world does it fail, with an error naming the class. Code that must not make one (a watcher that
// may outlive it) asks HasInstance() first.

#include "engine/core/TypeName.hpp"
#include "engine/core/World.hpp"
#include "engine/di/Hooks.hpp"
#include "engine/log/Log.hpp"

#include <memory>
#include <vector>

namespace Corvane::Tools {

template <class T>
class ContainerSingleton : public engine::di::IInitializable, public engine::di::ILateDisposable {
  public:
    /// The registered instance, made on first use; nullptr (and an error) only without a world.
    static T* Instance() {
        Record* record = RecordOf(true);
        if (record == nullptr) {
            engine::log::Error(engine::ShortTypeName<T>(), "Instance", "no live world to hold the instance");
            return nullptr;
        }
        if (record->instance == nullptr) {
            record->made.push_back(std::make_unique<T>());
            record->instance = record->made.back().get();
        }
        return record->instance;
    }
    static bool HasInstance() {
        const Record* record = RecordOf(false);
        return record != nullptr && record->instance != nullptr;
    }

    void Initialize() override {
        Record* record = RecordOf(true);
        if (record == nullptr) return;
        T* self = static_cast<T*>(this);
        if (record->instance == nullptr) {
            record->instance = self;
        } else if (record->instance != self && record->MadeByInstance(record->instance)) {
            // Instance was read before the container made this object: the one it made stand in
            // was never configured by the container, so the container's object takes over. The
            // stand-in lives on until the world ends, since callers may still hold it.
            engine::log::Warning(engine::ShortTypeName<T>(), "Initialize",
                                 "the instance was read before the container made its object; "
                                 "the container's object takes over");
            record->instance = self;
        }
    }
    void LateDispose() override {
        Record* record = RecordOf(false);
        if (record != nullptr && record->instance == static_cast<T*>(this)) record->instance = nullptr;
    }

  protected:
    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }

  private:
    struct Record {
        T* instance = nullptr;
        std::vector<std::unique_ptr<T>> made;  // every object Instance made, kept until the world ends
        bool MadeByInstance(const T* object) const {
            for (const auto& m : made)
                if (m.get() == object) return true;
            return false;
        }
    };
    static Record* RecordOf(bool make) {
        engine::World* world = engine::World::Current();
        if (world == nullptr) return nullptr;
        return make ? &world->Slots().template Get<Record>() : world->Slots().template Find<Record>();
    }
};

}  // namespace Corvane::Tools
