#pragma once
/// Problems found in content (templates, configs), each naming the file and the JSON path.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentErrors {
  public:
    explicit ContentErrors(std::string file = {}) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

    /// `path` is a JSON pointer ("/object/components/0/fields/_speed"); empty for the whole file.
    void Add(std::string_view path, std::string_view message);
    bool Ok() const { return messages_.empty(); }
    const std::vector<std::string>& Messages() const { return messages_; }
    /// All messages, one per line.
    std::string Summary() const;
    /// Logs every message as an error of `className -> method`.
    void Log(std::string_view className, std::string_view method) const;

  private:
    std::string file_;
    std::vector<std::string> messages_;
};

}  // namespace engine
