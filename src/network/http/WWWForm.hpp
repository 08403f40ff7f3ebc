#pragma once
// A form body in application/x-www-form-urlencoded form.

#include <string>
#include <utility>
#include <vector>

namespace Quorlo::Network {

class WWWForm {
public:
    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
    // "name=value&..." with both sides percent-encoded.
    std::string Data() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace Quorlo::Network
