/*
 * Collects content problems as text lines, to be logged or joined into one summary.
 */
#include "engine/assets/ContentErrors.hpp"

#include "engine/log/Log.hpp"

namespace engine {

void ContentErrors::Add(std::string_view path, std::string_view message) {
    // The file name goes into the line now, so a later SetFile affects new messages alone. A full
    // line reads "door.json: /object/id: message".
    std::string line = file_.empty() ? std::string("<content>") : file_;
    if (!path.empty()) line.append(": ").append(path);
    line.append(": ").append(message);
    messages_.push_back(std::move(line));
}

std::string ContentErrors::Summary() const {
    std::string out;
    for (const auto& m : messages_) {
        if (!out.empty()) out.push_back('\n');
        out += m;
    }
    return out;
}

void ContentErrors::Log(std::string_view className, std::string_view method) const {
    for (const auto& m : messages_) log::Error(className, method, "{}", m);
}

}  // namespace engine
