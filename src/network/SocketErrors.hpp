#pragma once

#include <stdexcept>
#include <string>

namespace Zelk::Network {

// A send that failed at once: no socket, a socket that is not connected, or the
// socket's own error (`Code()` is the errno value, 0 when there is none).
class SocketError : public std::runtime_error {
public:
    SocketError(const std::string& what, int code, std::string codeName)
        : std::runtime_error(what), code_(code), codeName_(std::move(codeName)) {}
    int Code() const { return code_; }
    // The socket error's name ("EPIPE", "NotConnected"...).
    const std::string& CodeName() const { return codeName_; }

private:
    int code_;
    std::string codeName_;
};

// An awaited request that no accepted answer completed in time.
class RequestTimeoutError : public std::runtime_error {
public:
    RequestTimeoutError() : std::runtime_error("The operation has timed out.") {}
};

// A connection attempt that failed (resolution, no usable address, connect).
class ConnectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Zelk::Network
