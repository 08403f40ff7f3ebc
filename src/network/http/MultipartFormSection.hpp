#pragma once
// One section of a multipart form body.

#include <string>

namespace Quorlo::Network {

struct MultipartFormSection {
    std::string name;
    std::string data;
    std::string fileName;     // empty for a plain field
    std::string contentType;  // empty for none
};

}  // namespace Quorlo::Network
