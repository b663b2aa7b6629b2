#pragma once
/// Loadable content. Object templates and data assets (configs) share this base so one cache and
/// one path scheme serve both.

#include "engine/assets/ContentErrors.hpp"

#include <string>
#include <string_view>

namespace engine {

class Asset {
  public:
    virtual ~Asset() = default;
    /// The resources path it was loaded from ("configs/GameConfigs"), empty for assets made in code.
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

  private:
    std::string path_;
};

/// What a data asset may ask about the rest of the content while it is checked.
class ContentLookup {
  public:
    virtual ~ContentLookup() = default;
    /// Why `resourcesPath` names no asset file (refused, missing, not a file); empty when it does.
    virtual std::string ProblemWith(std::string_view resourcesPath) const = 0;
};

/// A data asset: a plain object whose authored fields (Fields()) come from a JSON file
/// { "asset": "TypeName", "fields": { ... } }. Absent fields keep their in-class defaults.
class DataAsset : public Asset {
  public:
    /// Checks values after loading (ranges, non-empty lists); report with errors.Add(path, msg).
    /// Paths are JSON pointers from the file root ("/fields/_levels/0").
    virtual void Validate(ContentErrors& errors) const { (void)errors; }
    /// Checks what the values name elsewhere (template paths loaded later); runs once Validate found
    /// nothing.
    virtual void ValidateLinks(ContentErrors& errors, const ContentLookup& content) const {
        (void)errors;
        (void)content;
    }
};

}  // namespace engine
