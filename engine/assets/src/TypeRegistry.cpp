/*
 * Keeps one owned record per registered name and finds it by name or by C++ type; both indexes
 * hold plain pointers into the owned records.
 */
#include "engine/assets/TypeRegistry.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace engine {

TypeInfo& TypeRegistry::Add(TypeInfo info) {
    if (auto it = byName_.find(info.name); it != byName_.end()) {
        log::Error("TypeRegistry", "Register", "type name '{}' is registered twice; the first stays",
                   info.name);
        return *it->second;
    }
    // Each record has its own heap allocation, so the index pointers and returned references
    // survive growth of the vector.
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
    TypeInfo& stored = *types_.back();
    byName_[stored.name] = &stored;
    // emplace keeps an existing entry, so a type registered under a second name is still found by
    // type as its first record.
    byType_.emplace(stored.type, &stored);
    return stored;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(types_.size());
    for (const auto& t : types_) names.push_back(t->name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
