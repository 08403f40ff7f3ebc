/*
 * Runs image downloads from request to sprite against an HTTP server on a local port. The server
 * listens on its own thread, while the test thread ticks the engine until the picture shows up or
 * the time runs out. Besides a good picture, the tests cover an unknown path, a body that is no
 * picture and an image destroyed before the answer.
 */
#include <httplib.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/sprites/RuntimeSprites.hpp"
#include "engine/ui/Image.hpp"
#include "foundation/extensions/GameObjectExtensions.hpp"
#include "foundation/util/Base64.hpp"

using Quorlo::Common::Extensions::GameObjectExtensions;

namespace {

// A 1 x 1 PNG.
constexpr const char* kPixelPng =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==";

class DownloadImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        const auto png = *Zelk::Common::Util::Base64Decode(kPixelPng);
        // png is captured by value, because the handler runs on the server thread after SetUp has
        // returned.
        server.Get("/pixel.png", [png](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        server.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        // Binding before the thread starts makes the port known by the time a test builds a URL; a
        // free port also keeps parallel runs apart.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        // stop() makes listen_after_bind return, without which join() would block. Destroying a
        // thread that is still joinable would terminate the process.
        server.stop();
        thread.join();
        engine::Engine::ResetForTests();
        engine::RuntimeSprites::ClearForTests();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST_F(DownloadImageTest, ADownloadedPictureBecomesTheImagesSprite) {
    auto& image = engine::GameObject::Create("Portrait").AddComponent<engine::Image>();
    GameObjectExtensions::Load(image, Url("/pixel.png"));
    ASSERT_TRUE(engine::Engine::TickUntil([&] { return !image.sprite.empty(); }, 20));
    const auto sprite = engine::RuntimeSprites::Find(image.sprite);
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->width, 1);
    EXPECT_EQ(sprite->height, 1);
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->pixelsPerUnit, 100.0f);
}

TEST_F(DownloadImageTest, FailuresLeaveTheImageUnchanged) {
    // The first path has no handler and gets a 404; the second succeeds, but its body is not a
    // picture. The preset sprite must survive both.
    for (const char* path : {"/missing.png", "/text"}) {
        auto& image = engine::GameObject::Create("Portrait").AddComponent<engine::Image>();
        image.sprite = "Sprites/Icon_Item/placeholder";
        GameObjectExtensions::DownloadImage(image, Url(path));
        // Wait for the answer to be handed over, then a few frames more.
        engine::Engine::TickUntil([] { return false; }, 1.0);
        EXPECT_EQ(image.sprite, "Sprites/Icon_Item/placeholder") << path;
    }
}

TEST_F(DownloadImageTest, AnImageDestroyedBeforeTheAnswerIsLeftAlone) {
    auto& image = engine::GameObject::Create("Portrait").AddComponent<engine::Image>();
    GameObjectExtensions::DownloadImage(image, Url("/pixel.png"));
    engine::Destroy(image.gameObject());
    engine::Engine::Tick();
    engine::Engine::TickUntil([] { return false; }, 1.0);  // the answer arrives for nobody
    // There is no object left to inspect: getting here without a crash is the check.
    SUCCEED();
}

}  // namespace
