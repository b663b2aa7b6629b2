#pragma once
// A shared record of the calls the container makes on test objects, in the order they happen.

#include <string>
#include <vector>

namespace engine::di::test {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> entries;
    return entries;
}

inline void Record(std::string entry) {
    Journal().push_back(std::move(entry));
}

}  // namespace engine::di::test
