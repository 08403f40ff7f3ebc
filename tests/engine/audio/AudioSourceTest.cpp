/*
 * Checks how AudioSource drives an audio output, by installing a SilentAudioOutput and reading its
 * list of voices after each call. The fixture resets the engine and points Resources at a temp
 * folder with two stub sound files, then undoes this after the test. A stopped voice stays in the
 * list, so the tests address voices by the order in which they were started.
 */
#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        AudioOutput::Set(&output);
        root = fs::temp_directory_path() / ("zelk-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "Sounds/SFX");
        fs::create_directories(root / "Sounds/BGM");
        // The files hold just the opening bytes of their formats and no sound. The tests load them
        // by path without the extension.
        std::ofstream(root / "Sounds/SFX/hit.wav") << "RIFF";
        std::ofstream(root / "Sounds/BGM/Theme_1.ogg") << "OggS";
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Engine::ResetForTests();
        // The output is a member of the fixture, so the pointer must be taken back before the
        // fixture is destroyed.
        AudioOutput::Set(nullptr);
        Resources::ResetForTests();
        fs::remove_all(root);
    }

    SilentAudioOutput output;
    fs::path root;
};

TEST_F(AudioSourceTest, PlayRestartsTheClipAndOneShotsOverlap) {
    auto& source = GameObject::Create("Sound").AddComponent<AudioSource>();
    auto music = Resources::LoadAudioClip("Sounds/BGM/Theme_1");
    auto hit = Resources::LoadAudioClip("Sounds/SFX/hit");
    source.clip = music;
    source.loop = true;
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_EQ(output.Voices().size(), 1u);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(output.Voices()[0].loop);
    EXPECT_FLOAT_EQ(output.Voices()[0].volume, 0.5f);

    source.Play();
    ASSERT_EQ(output.Voices().size(), 2u);
    EXPECT_FALSE(output.Voices()[0].playing) << "play starts again from the start";
    EXPECT_TRUE(output.Voices()[1].playing);

    // A one-shot plays at the source volume times its own scale, capped at 1: 0.5 * 0.5 = 0.25,
    // while 0.5 * 4 = 2 becomes 1.
    source.PlayOneShot(hit, 0.5f);
    source.PlayOneShot(hit, 4.0f);
    ASSERT_EQ(output.Voices().size(), 4u);
    EXPECT_TRUE(output.Voices()[2].playing);
    EXPECT_TRUE(output.Voices()[3].playing);
    EXPECT_FLOAT_EQ(output.Voices()[2].volume, 0.25f);
    EXPECT_FLOAT_EQ(output.Voices()[3].volume, 1.0f) << "volume is capped at full";
    EXPECT_TRUE(output.Voices()[1].playing) << "one-shots leave the source's own clip alone";

    // The change reaches the clip voice that is already playing, and Stop then ends that voice but
    // not the one-shots.
    source.SetVolume(0.2f);
    EXPECT_FLOAT_EQ(output.Voices()[1].volume, 0.2f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(output.Voices()[3].playing);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhenDisabled) {
    auto& source = GameObject::Create("Sound").AddComponent<AudioSource>();
    source.Play();
    source.PlayOneShot(std::nullopt);
    EXPECT_TRUE(output.Voices().empty());
    source.clip = Resources::LoadAudioClip("Sounds/SFX/hit");
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying()) << "disabling stops it";
    // The count stays at the one voice Play started, so a one-shot on an inactive object adds
    // none.
    source.PlayOneShot(source.clip);
    EXPECT_EQ(output.Voices().size(), 1u);
}

}  // namespace
}  // namespace engine
