#pragma once
/// The names of the 32 object layers, as the project defines them. Layer 0 is "Default"; the
/// others are unnamed until the project names them at start-up. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace Corvane::Extensions {

class LayerNames {
  public:
    static constexpr int kLayerCount = 32;

    /// The layer called `name`, or nothing for an empty or unknown name.
    static std::optional<int> NameToLayer(std::string_view name);
    /// The name of `layer` [0..31]; empty when unnamed or out of range.
    static std::string_view LayerToName(int layer);
    /// Names `layer` [0..31]; an out-of-range layer is refused and logged.
    static void SetName(int layer, std::string name);
    /// Back to only "Default" on layer 0 (tests and start-up).
    static void Reset();
};

}  // namespace Corvane::Extensions
