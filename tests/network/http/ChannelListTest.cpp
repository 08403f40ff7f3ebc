// The channel list fetched from a real HTTP server on loopback.

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "engine/BuildSettings.hpp"
#include "support/LoopbackWebServer.hpp"
#include "engine/Log.hpp"
#include "network/http/AwaitTask.hpp"
#include "network/http/Channel.hpp"

using HttpTestSupport::AwaitTask;
using Zelk::Common::Data::Channel;

namespace {

// A loopback web host on an ephemeral port that answers the channel path with a script.
class ChannelHost {
public:
    ChannelHost(int status, std::string body) {
        // Status and body are captured by value because the handler runs for later requests, long
        // after the constructor's parameters are gone.
        web_.Routes().Get("/html/zelk.php", [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
        // Started only after the route is registered, so the first request already finds its
        // handler.
        web_.Start();
    }
    std::string Host() const { return web_.Url(); }
    std::string Url() const { return Host() + "/html/zelk.php"; }

private:
    testsupport::LoopbackWebServer web_;
};

// A loopback port that was free a moment ago and has nothing listening: connecting is refused.
int ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is stored in network byte order, so the bytes 0x1F 0x90 become 8080 here. The
    // socket was bound but never put into listening state, and it is closed by now.
    return ntohs(address.sin_port);
}

}  // namespace

TEST(ChannelList, EntriesComeInArrayOrder) {
    // The counts 120, 15, 15 would come out in another order under an ascending sort, and the
    // unknown "extra" key in the second entry must not disturb the parsing.
    ChannelHost host(200,
                     R"([{"channel_id":1,"host":"10.0.0.1","user_count":120},)"
                     R"({"channel_id":2,"host":"10.0.0.2","user_count":15,"extra":true},)"
                     R"({"channel_id":3,"host":"10.0.0.3","user_count":15}])");
    auto task = Channel::GetChannels(host.Url());
    ASSERT_TRUE(AwaitTask(task));
    const auto list = task.Result();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0], (Channel{1, "10.0.0.1", 120}));
    EXPECT_EQ((*list)[1], (Channel{2, "10.0.0.2", 15}));
    EXPECT_EQ((*list)[2], (Channel{3, "10.0.0.3", 15}));
}

TEST(ChannelList, AnEmptyArrayIsAnEmptyListNotAMissingOne) {
    ChannelHost host(200, "[]");
    auto task = Channel::GetChannels(host.Url());
    ASSERT_TRUE(AwaitTask(task));
    const auto list = task.Result();
    // A null result stands for a failed request, so a server that answers with no channels has to
    // give a list that exists and has size 0.
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->empty());
}

TEST(ChannelList, AFailedRequestGivesNoListAndLogsTheFailure) {
    struct Case {
        const char* what;
        int status;  // 0: nothing listens
    };
    // Status 0 is a marker inside this test and is never sent: it selects the branch that builds a
    // URL on a closed port instead of starting a host.
    for (const Case& c : {Case{"error status", 500}, Case{"not found", 404}, Case{"transport error", 0}}) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that each case looks for the message in its own capture.
        engine::LogCapture log;
        std::string url;
        std::unique_ptr<ChannelHost> host;
        if (c.status != 0) {
            // The body is a valid empty array, which would give a non-null list with status 200;
            // only the status can therefore cause the null result.
            host = std::make_unique<ChannelHost>(c.status, "[]");
            url = host->Url();
        } else {
            url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/html/zelk.php";
        }
        auto task = Channel::GetChannels(url);
        ASSERT_TRUE(AwaitTask(task));
        EXPECT_EQ(task.Result(), nullptr);
        EXPECT_TRUE(log.Contains("ChannelList Load Fail"));
    }
}

TEST(ChannelList, TextThatIsNotAnArrayFailsTheTask) {
    // In order: an object instead of an array, text that does not parse, an id of the wrong type,
    // and two numbers that are valid JSON but far beyond what an integer can hold, one in each
    // direction.
    for (const char* body : {R"({"channel_id":1})", "not json", R"([{"channel_id":"one"}])",
                             R"([{"channel_id":1e300,"host":"h","user_count":0}])",
                             R"([{"channel_id":1,"host":"h","user_count":-1e300}])"}) {
        SCOPED_TRACE(body);
        ChannelHost host(200, body);
        auto task = Channel::GetChannels(host.Url());
        ASSERT_TRUE(AwaitTask(task));
        // Unlike a failed request, which completes with a null result, a bad body must end the
        // task in the faulted state.
        EXPECT_TRUE(task.IsFaulted());
    }
}

TEST(ChannelList, TheAddressComesFromTheBuildSettings) {
    ChannelHost host(200, R"([{"channel_id":4,"host":"127.0.0.1","user_count":0}])");
    // Only the base address goes into the settings. The host answers just /html/zelk.php, so the
    // call without arguments has to add that path itself.
    engine::BuildSettings::LoadJson({{"channelStateWebHost", host.Host()}});
    auto task = Channel::GetChannels();
    ASSERT_TRUE(AwaitTask(task));
    // The settings are shared by the whole process, so they are cleared before the next ASSERT,
    // which could leave the test early.
    engine::BuildSettings::LoadJson(nlohmann::json::object());
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->at(0).channel_id, 4);
}
