#pragma once
// The play scene's unawaited requests. A send that fails at once (no connection, a value the
// codec cannot write) is logged instead of thrown, so no frame step or push handler ends on
// it; a lost connection is the connection's own business.
//
//   PlaySend::Send(RPGRequestCode::REQUEST_CODE_MOVE, {sector, step});   // Int32 elements

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "network/RPGRequestCode.hpp"
#include "network/QuorloRequestCode.hpp"
#include "network/RequestObject.hpp"
#include "network/ZelkRequestCode.hpp"

namespace Zelk::Scene::Play {

class PlaySend {
public:
    // What a sent request carried: its code and either its objects or its text body.
    struct Sent {
        int32_t code = 0;
        std::vector<int32_t> ints;
        std::string text;
        std::vector<Zelk::Network::RequestObject> objects;  // the elements of an object-list send
    };
    using Sink = std::function<void(const Sent&)>;

    static void Send(RPGRequestCode code);
    // Each value an Int32 element of a body sent with the element-list flag.
    static void Send(RPGRequestCode code, const std::vector<int32_t>& ints);
    static void Send(QuorloRequestCode code, const std::string& text);
    static void Send(ZelkRequestCode code);
    // Elements of any kind (a byte, an Int32...) sent with the element-list flag.
    static void SendObjects(RPGRequestCode code, const std::vector<Zelk::Network::RequestObject>& objects);
    static void SendObjects(ZelkRequestCode code, const std::vector<Zelk::Network::RequestObject>& objects);

    // Tests: every request goes to `sink` instead of the connection (an empty sink restores it).
    static void SetSinkForTests(Sink sink);
};

}  // namespace Zelk::Scene::Play
