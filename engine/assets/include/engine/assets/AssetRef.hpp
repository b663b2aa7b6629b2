#pragma once
/// A field that names another asset by resources path; the loader resolves it while loading, so a
/// missing or mistyped asset is an error of the file that refers to it.

#include <memory>
#include <string>

namespace engine {

template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<T> asset;

    T* Get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return static_cast<bool>(asset); }
};

}  // namespace engine
