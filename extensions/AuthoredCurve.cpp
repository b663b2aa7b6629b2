#include "extensions/AuthoredCurve.hpp"

namespace Corvane::Extensions {

float AuthoredCurve::Evaluate(float time) const {
    if (_keys.empty()) return time;
    if (time <= _keys.front().x) return _keys.front().y;
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const glm::vec2 a = _keys[i - 1];
        const glm::vec2 b = _keys[i];
        if (time > b.x) continue;
        const float span = b.x - a.x;
        // Keys at the same time make a step: the later key holds from there on.
        return span > 0.0f ? a.y + (b.y - a.y) * (time - a.x) / span : b.y;
    }
    return _keys.back().y;
}

}  // namespace Corvane::Extensions
