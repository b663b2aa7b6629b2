/*
 * Walks a JSON value with an explicit stack instead of recursion, so hostile nesting cannot
 * exhaust the call stack, and stops at the first container that lies deeper than the limit.
 */
#include "engine/assets/ContentLimits.hpp"

#include <iterator>
#include <vector>

namespace engine {

bool CheckJsonDepth(const Json& value, std::size_t limit, const std::string& path, ContentErrors& errors) {
    // One frame per open array or object: the container and the next of its members to visit.
    struct Frame {
        const Json* node;
        Json::const_iterator next;
    };
    if (!value.is_structured()) return true;
    std::vector<Frame> stack;
    stack.push_back({&value, value.cbegin()});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.node->cend()) {
            stack.pop_back();
            continue;
        }
        // The iterator is copied and advanced before the push below, which may reallocate the
        // stack and leave `top` dangling.
        const Json::const_iterator member = top.next++;
        if (!member->is_structured()) continue;
        // The outermost container is level 1. With a limit of 2, {"a": [[]]} fails at the inner
        // array, reported under "a", index 0.
        if (stack.size() + 1 > limit) {
            std::string pointer = path;
            for (const Frame& frame : stack) {
                // Each frame's `next` is already one past the member being visited, so the path
                // steps back by one.
                const Json::const_iterator at = std::prev(frame.next);
                pointer = frame.node->is_object()
                              ? detail::Child(pointer, at.key())
                              : detail::Child(pointer, static_cast<std::size_t>(at - frame.node->cbegin()));
            }
            errors.Add(pointer, "arrays and objects are nested deeper than the limit of " +
                                    std::to_string(limit) + " levels");
            return false;
        }
        stack.push_back({&*member, member->cbegin()});
    }
    return true;
}

}  // namespace engine
