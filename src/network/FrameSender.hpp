#pragma once
// The sending side of one connection: request frames are queued here and written
// whole, one after another, by the connection's own sender thread, so a caller never
// waits on the socket.
//
//   FrameSender sender(fd, {10000, 8 << 20});
//   switch (sender.Enqueue(std::move(frame), done)) { ... }   // returns at once
//   sender.EndConnection("the server closed the connection");  // later sends fail at once
//   sender.Stop();                                             // before the socket is closed
//
// A frame that makes no progress for the stall time-out, a failed write, or a queue
// pushed over its byte bound ends the connection: the socket is shut down in both
// directions (so its receive loop ends too) and every later Enqueue is refused.
// Completion callbacks run on the sender thread, after the frame was handed to the
// socket whole (ok) or when it could not be (not ok).

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Zelk::Network {

// The outcome of a send, given to a caller's send callback.
struct SendResult {
    bool ok = true;
    std::size_t bytesSent = 0;
};

class FrameSender {
public:
    using Done = std::function<void(const SendResult&)>;

    struct Limits {
        int stallTimeoutMs = 10000;                    // no progress for this long ends the connection
        std::size_t maxQueuedBytes = 8 * 1024 * 1024;  // frames waiting behind the one being written
    };

    enum class Queued {
        Ok,        // the frame will be written
        Closed,    // the connection has ended: nothing is queued
        Overfull,  // the queue went over its bound: the connection has just been ended
    };

    FrameSender(int fd, Limits limits);
    ~FrameSender();
    FrameSender(const FrameSender&) = delete;
    FrameSender& operator=(const FrameSender&) = delete;

    Queued Enqueue(std::vector<uint8_t> frame, Done done);
    // Marks the connection as ended and shuts the socket down; logs `why` once as an error
    // unless it is empty. Safe from any thread, more than once.
    void EndConnection(const std::string& why);
    // Ends the sender thread; frames still queued are dropped. The socket stays open.
    void Stop();

    bool IsOpen() const;
    std::size_t QueuedBytes() const;

private:
    struct Pending {
        std::vector<uint8_t> frame;
        Done done;
    };

    void Run();
    // Writes the whole frame; false with `why` set when the connection has to end.
    bool WriteWhole(const std::vector<uint8_t>& frame, std::size_t& sent, std::string& why);

    const int fd_;
    const Limits limits_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    std::size_t queuedBytes_ = 0;
    bool open_ = true;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Zelk::Network
