#pragma once
/// A curve authored as keys (time, value), evaluated by straight lines between neighbouring keys and
/// held flat before the first and after the last key. Without keys it is the identity, so a panel
/// whose curve was never authored shows its input unchanged.
///
///     "_progressCurve": { "_keys": [[0, 0.05], [1, 1]] }

#include "engine/core/Fields.hpp"

#include <glm/vec2.hpp>

#include <tuple>
#include <vector>

namespace Corvane::Extensions {

struct AuthoredCurve {
    /// (time, value) pairs; times should rise from one key to the next.
    std::vector<glm::vec2> _keys;

    static constexpr auto Fields() { return std::make_tuple(engine::Field("_keys", &AuthoredCurve::_keys)); }

    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }
};

}  // namespace Corvane::Extensions
