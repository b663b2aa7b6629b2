/*
 * Items move between two lists of handles: an idle queue, taken from the front and refilled at the
 * back, and a used list. GetItem takes the first idle item that still exists or clones the
 * template; EnqueueItem returns one item and ClearUsedItems returns all that are out. An item
 * stays on the used list until one of those calls, so callers must hand back what they take for it
 * to be reused.
 */
#pragma once
// Recycles components of one kind cloned from a template, so showing and hiding them does not make
// and destroy objects each time. The pool never destroys items; a pool grows to the largest number
// of items handed out at once.

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/Cloning.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

#include <algorithm>
#include <deque>
#include <vector>

namespace Corvane::Tools {

template <class T>
class SimplePoolManager {
  public:
    SimplePoolManager(T* baseItem, engine::Transform* rootTransform)
        : _baseItem(baseItem), _rootTransform(rootTransform) {}

    T* GetItem(bool enable) { return GetItem(_baseItem.Get(), _rootTransform.Get(), enable); }
    // The root given here holds for this use only; a return with resetRoot puts the item back
    // under the pool's own root.
    T* GetItem(engine::Transform* rootTransform, bool enable) {
        return GetItem(_baseItem.Get(), rootTransform, enable);
    }

    void EnqueueItem(T* item, bool disable, bool resetRoot) {
        engine::Handle<T> handle(item);
        // A null item stops here, before it is dereferenced below.
        if (!handle) return;
        // Without this search an item returned twice would be queued twice and handed to two
        // callers. An item the pool did not make is accepted as well and joins the queue.
        if (std::find(_createdItems.begin(), _createdItems.end(), handle) == _createdItems.end())
            _createdItems.push_back(handle);
        if (auto it = std::find(_usedItems.begin(), _usedItems.end(), handle); it != _usedItems.end())
            _usedItems.erase(it);
        if (disable) item->GetGameObject().SetActive(false);
        if (resetRoot) item->GetTransform().SetParent(_rootTransform.Get());
    }

    void ClearUsedItems(bool disable, bool resetRoot) {
        for (auto& handle : _usedItems) {
            T* item = handle.Get();
            // Items destroyed while in use are skipped and then forgotten by the clear below, so
            // they do not enter the idle queue.
            if (item == nullptr) continue;
            if (disable) item->GetGameObject().SetActive(false);
            if (resetRoot) item->GetTransform().SetParent(_rootTransform.Get());
            if (std::find(_createdItems.begin(), _createdItems.end(), handle) == _createdItems.end())
                _createdItems.push_back(handle);
        }
        _usedItems.clear();
    }

    /// Deactivates every idle item in queue order (every idle item must still exist).
    void DisableCreateItems(bool resetRoot) {
        for (auto& handle : _createdItems) {
            T* item = handle.Get();
            if (item == nullptr) continue;
            item->GetGameObject().SetActive(false);
            if (resetRoot) item->GetTransform().SetParent(_rootTransform.Get());
        }
    }

    std::size_t IdleCount() const { return _createdItems.size(); }
    std::size_t UsedCount() const { return _usedItems.size(); }

  private:
    T* GetItem(T* baseItem, engine::Transform* rootTransform, bool enable) {
        T* found = nullptr;
        // With A (destroyed), B and C idle, the loop drops A, takes B and leaves C queued.
        while (!_createdItems.empty() && found == nullptr) {
            found = _createdItems.front().Get();  // items destroyed meanwhile are dropped
            _createdItems.pop_front();
        }
        if (found == nullptr) {
            found = CreateItem(baseItem, rootTransform);
            if (found == nullptr) return nullptr;
        } else {
            // A recycled item may still hang under the root of its last use; a new clone gets its
            // root in CreateItem.
            found->GetTransform().SetParent(rootTransform, true);
        }
        // With enable false the active state is left as it is, so an item returned without disable
        // comes out still active.
        if (enable) found->GetGameObject().SetActive(true);
        _usedItems.emplace_back(found);
        return found;
    }

    T* CreateItem(T* baseItem, engine::Transform* rootTransform) {
        // Reached only when no live idle item was left, so a destroyed template goes unnoticed as
        // long as the queue can serve requests.
        if (baseItem == nullptr) {
            engine::log::Error("SimplePoolManager", "CreateItem", "the pool's template is none or destroyed");
            return nullptr;
        }
        auto* db = baseItem->GetWorld().template GetSystem<engine::AssetDatabase>();
        if (db == nullptr) {
            engine::log::Error("SimplePoolManager", "CreateItem", "no asset database to clone with");
            return nullptr;
        }
        return &engine::CloneComponent(*baseItem, rootTransform, db->Registry());
    }

    engine::Handle<T> _baseItem;
    engine::Handle<engine::Transform> _rootTransform;
    std::deque<engine::Handle<T>> _createdItems;
    std::vector<engine::Handle<T>> _usedItems;
};

}  // namespace Corvane::Tools
