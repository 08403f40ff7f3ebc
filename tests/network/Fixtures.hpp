#pragma once
// The worked request of the protocol: SkillRequestData{skill 7, an all-zero cast
// parameter record, request id 1} and its 34 body bytes.

#include <cstdint>
#include <memory>
#include <vector>

#include "network/records/rpg/SkillRequestData.hpp"

namespace nettest {

inline Rpg::Network::Data::SkillRequestData WorkedSkillRequest() {
    Rpg::Network::Data::SkillRequestData request;
    request.skillTypeId = 7;
    request.castParamData = std::make_shared<Rpg::Network::Data::CastParamData>();
    request.skillRequestId = 1;
    return request;
}

// 01 | 00 00 00 07 | 01 | twenty 00 | 00 00 00 00 00 00 00 01
inline std::vector<uint8_t> WorkedSkillRequestBytes() {
    std::vector<uint8_t> bytes = {0x01, 0x00, 0x00, 0x00, 0x07, 0x01};
    bytes.insert(bytes.end(), 20, 0x00);
    bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 0, 0, 1});
    return bytes;
}

}  // namespace nettest
