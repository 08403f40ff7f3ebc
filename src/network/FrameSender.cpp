/*
 * Moves request frames from any calling thread to one socket through a queue that a single sender
 * thread empties. Enqueue only appends and wakes the thread; Run takes frames in order, writes
 * each one whole and then reports its result. The mutex guards the queue, its byte count and the
 * two flags, and is not held during socket writes or callbacks. Once open_ is false it never
 * becomes true again, so an ended connection needs a new sender.
 */
#include "network/FrameSender.hpp"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>

#include <spdlog/spdlog.h>

#include "engine/Log.hpp"

namespace Zelk::Network {
namespace {

// Longest single wait in poll(), so a stop request is seen even without a shutdown.
constexpr int kPollSliceMs = 200;

// An exception leaving the sender thread's function would end the process, so whatever a callback
// throws is logged here.
void Complete(const FrameSender::Done& done, const SendResult& result) {
    if (!done) return;
    try {
        done(result);
    } catch (...) {
        engine::LogException(std::current_exception(), "a send completion callback");
    }
}

}  // namespace

FrameSender::FrameSender(int fd, Limits limits) : fd_(fd), limits_(limits) {
    thread_ = std::thread([this] { Run(); });
}

FrameSender::~FrameSender() { Stop(); }

FrameSender::Queued FrameSender::Enqueue(std::vector<uint8_t> frame, Done done) {
    {
        std::lock_guard lock(mutex_);
        // With a bound of 8 MiB, a 10 MiB frame is taken when nothing is queued, but the next
        // frame, even of one byte, is refused until the first is written.
        if (!open_ || stopping_) return Queued::Closed;
        // One frame alone is always taken; the bound holds what piles up behind it.
        if (queuedBytes_ > 0 && queuedBytes_ + frame.size() > limits_.maxQueuedBytes) {
            // Falls through to end the connection outside the lock.
        } else {
            queuedBytes_ += frame.size();
            queue_.push_back(Pending{std::move(frame), std::move(done)});
            wake_.notify_one();
            return Queued::Ok;
        }
    }
    // EndConnection takes the same non-recursive mutex, so calling it inside the block above would
    // deadlock.
    EndConnection("the send queue is over " + std::to_string(limits_.maxQueuedBytes) +
                  " bytes: the server does not read; the connection is given up");
    return Queued::Overfull;
}

void FrameSender::EndConnection(const std::string& why) {
    {
        std::lock_guard lock(mutex_);
        // Only the first caller gets past this test, so one reason is logged and the socket is
        // shut down once.
        if (!open_) return;
        // Logged before the connection reads as closed, so whoever sees it closed finds the reason.
        if (!why.empty()) spdlog::error("{}", why);
        open_ = false;
        wake_.notify_all();
    }
    // Both directions: a blocked read of the receive loop returns as well.
    ::shutdown(fd_, SHUT_RDWR);
}

void FrameSender::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
    }
    if (thread_.joinable()) {
        if (thread_.get_id() == std::this_thread::get_id()) {
            thread_.detach();
        } else {
            thread_.join();
        }
    }
    // The leftovers are swapped out under the lock and completed after it, so a callback may call
    // back into the sender. These callbacks run on the thread that called Stop.
    std::deque<Pending> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queue_);
        queuedBytes_ = 0;
    }
    for (const auto& pending : dropped) Complete(pending.done, SendResult{false, 0});
}

bool FrameSender::IsOpen() const {
    std::lock_guard lock(mutex_);
    return open_ && !stopping_;
}

std::size_t FrameSender::QueuedBytes() const {
    std::lock_guard lock(mutex_);
    return queuedBytes_;
}

void FrameSender::Run() {
    while (true) {
        Pending next;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !open_ || !queue_.empty(); });
            // Stopping or closing goes before queued work; frames still waiting stay in the queue
            // until Stop reports them as not sent.
            if (stopping_ || !open_) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        std::size_t sent = 0;
        std::string why;
        const bool ok = WriteWhole(next.frame, sent, why);
        {
            std::lock_guard lock(mutex_);
            // Subtracted only after the write, so the frame being written still counts towards the
            // bound in Enqueue.
            queuedBytes_ -= next.frame.size();
        }
        // An empty reason means the write was cut short by a stop or by an end already declared
        // elsewhere.
        if (!ok && !why.empty()) EndConnection(why);
        Complete(next.done, SendResult{ok, sent});
        if (!ok) return;
    }
}

bool FrameSender::WriteWhole(const std::vector<uint8_t>& frame, std::size_t& sent, std::string& why) {
    using Clock = std::chrono::steady_clock;
    auto lastProgress = Clock::now();
    while (sent < frame.size()) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || !open_) return false;
        }
        // MSG_NOSIGNAL turns a broken connection into an EPIPE error instead of a SIGPIPE, and
        // MSG_DONTWAIT gives EAGAIN when the socket buffer is full, so the stall clock can be
        // checked.
        const ssize_t r = ::send(fd_, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r > 0) {
            sent += static_cast<std::size_t>(r);
            lastProgress = Clock::now();
            continue;
        }
        if (r < 0 && errno == EINTR) continue;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastProgress).count();
            const auto left = limits_.stallTimeoutMs - waited;
            if (left <= 0) {
                why = "send made no progress for " + std::to_string(limits_.stallTimeoutMs) + " ms (" +
                      std::to_string(sent) + " of " + std::to_string(frame.size()) +
                      " bytes sent): the server does not read; the connection is given up";
                return false;
            }
            // With a 10000 ms limit and 9900 ms waited, this waits at most 100 ms, not the full
            // 200. The result is ignored because the next send shows the socket's state.
            pollfd pfd{fd_, POLLOUT, 0};
            (void)::poll(&pfd, 1, static_cast<int>(left < kPollSliceMs ? left : kPollSliceMs));
            continue;
        }
        const int error = r < 0 ? errno : EPIPE;
        why = std::string("send failed: ") + std::strerror(error);
        return false;
    }
    return true;
}

}  // namespace Zelk::Network
