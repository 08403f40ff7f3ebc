/*
 * Tests volumes, distance fading and clip lookup of the sound controller without real audio. Each
 * test gets its own temporary resource and data folders, a silent output that records voices, and
 * a fake room with a local player. Make builds a controller after the options are set, and the
 * tests then read the recorded voices to see what would have been heard.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/SoundController.hpp"
#include "app/play/PlaySceneServices.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "foundation/userdata/DataManager.hpp"

namespace {

namespace fs = std::filesystem;
using Zelk::Common::Manager::DataManager;
using Zelk::Scene::Play::PlaySceneServices;

class FakeMember : public Zelk::Scene::Play::IUserMember {
public:
    // Must match the index that FakeRoom::IsMyIndex accepts.
    int GameIndex() const override { return 7; }
    // The distance test counts from this point: a sound at (10, 20) is 16 away.
    engine::Vector2 WorldPosition() const override { return engine::Vector2(10, 4); }
    bool InstantiateFX(CharacterFXPath) override { return false; }
};

class FakeRoom : public Zelk::Scene::Play::IWorldPlayerSync {
public:
    bool IsMyIndex(int gameIndex) const override { return entered && gameIndex == 7; }
    Zelk::Scene::Play::IUserMember* MyMemberController() override { return entered ? &member : nullptr; }
    // Set to false by a test to act as a room the player has not entered; the member then becomes
    // null.
    bool entered = true;
    FakeMember member;
};

class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs that happen at the same time out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("zelk-sound-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sounds/SFX");
        fs::create_directories(root_ / "Sounds/BGM");
        // Holds user data, while Data/DataSet below belongs to the resources; both lie under the
        // same root.
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "Data/DataSet");
        fs::copy_file(fs::path(ZELK_RESOURCE_DIR) / "Data/DataSet/LocalDataVersionSet.json",
                      root_ / "Data/DataSet/LocalDataVersionSet.json");
        // Just the four letters that open a WAV file. The silent output plays nothing, so the clip
        // need not hold real sound.
        std::ofstream(root_ / "Sounds/SFX/Hit.wav") << "RIFF";
        std::ofstream(root_ / "Sounds/BGM/Theme_3.ogg") << "OggS";
        engine::Engine::ResetForTests();
        engine::Resources::SetRoot(root_);
        engine::DataFolder::SetForTests(root_ / "data");
        DataManager::ResetForTests();
        engine::AudioOutput::Set(&audio_);
        // The provider returns the fixture's own room, so a test can change room_ after the
        // controller exists.
        PlaySceneServices::SetRoomProvider([this] { return &room_; });
    }
    void TearDown() override {
        // Game objects go first, while the audio output and the room provider they may use are
        // still in place.
        engine::Engine::ResetForTests();
        engine::AudioOutput::Set(nullptr);
        PlaySceneServices::ResetForTests();
        DataManager::ResetForTests();
        engine::DataFolder::Reset();
        engine::Resources::ResetForTests();
        fs::remove_all(root_);
    }
    SoundController& Make() {
        auto& object = engine::GameObject::Create("Sound");
        // Both audio sources are added before the controller, so they are there when it starts.
        object.AddComponent<engine::AudioSource>();
        object.AddComponent<engine::AudioSource>();
        auto& sound = object.AddComponent<SoundController>();
        // One tick lets the controller start before a test reads its fields.
        engine::Engine::Tick(0.02);
        return sound;
    }
    // Needs at least one recorded voice, since back() on an empty list is undefined.
    const engine::SilentAudioOutput::Voice& LastVoice() { return audio_.Voices().back(); }

    fs::path root_;
    engine::SilentAudioOutput audio_;
    FakeRoom room_;
};

TEST_F(SoundControllerTest, VolumesAndSwitchesFollowTheOptions) {
    // Options store volume as a percentage, so 50 is read back as 0.5.
    DataManager::Instance()->SetOptionData("BGMVolume", 50);
    auto& sound = Make();
    EXPECT_FLOAT_EQ(sound.bgmVolume, 0.5f);
    EXPECT_FLOAT_EQ(sound.sfxVolume, 1.0f) << "a missing volume is full";
    EXPECT_TRUE(sound.bgmOn);
    EXPECT_TRUE(sound.sfxOn);
    DataManager::Instance()->SetOptionData("SFXOnOff", 0);
    EXPECT_FALSE(sound.sfxOn);
    sound.PlaySFX("Hit");
    ASSERT_EQ(audio_.Voices().size(), 1u) << "a switched-off effect still starts";
    // Switching effects off mutes them rather than stopping them from starting, so a voice is
    // recorded at volume 0.
    EXPECT_FLOAT_EQ(LastVoice().volume, 0.0f);
    sound.PlayBGM(3);
    EXPECT_NE(LastVoice().file.find("Theme_3"), std::string::npos);
    EXPECT_FLOAT_EQ(LastVoice().volume, 0.5f);
    // Music switched off keeps the playing track until the next PlayBGM.
    DataManager::Instance()->SetOptionData("BGMOnOff", 0);
    EXPECT_TRUE(LastVoice().playing);
    EXPECT_FLOAT_EQ(LastVoice().volume, 0.5f);
    sound.PlayBGM(3);
    // The second PlayBGM picks up the switch, which had left the running track at 0.5.
    EXPECT_FLOAT_EQ(LastVoice().volume, 0.0f);
    // Destroyed, it stops following the options.
    engine::Destroy(sound.gameObject());
    engine::Engine::Tick(0.02);
    // Would reach into the destroyed controller if it were still subscribed.
    DataManager::Instance()->SetOptionData("BGMOnOff", 1);
}

TEST_F(SoundControllerTest, EffectsScaleWithTheDistanceToTheLocalPlayer) {
    struct Case {
        float d;
        std::optional<float> scale;
    };
    // With a range of 20 the expected volume is full up to 6 and reaches 0 at 26; at 16 it is 1 -
    // (16 - 6) / 20 = 0.5. A distance of 26 still gives a value, 0, whereas 27 gives none, which
    // means not played at all.
    for (const Case& c : {Case{0, 1.0f}, Case{5, 1.0f}, Case{6, 1.0f}, Case{16, 0.5f}, Case{26, 0.0f}, Case{27, std::nullopt}}) {
        auto scale = SoundController::DistanceScale(c.d, 20);
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.d;
        if (scale) {
            EXPECT_NEAR(*scale, *c.scale, 1e-5) << c.d;
        }
    }
    auto& sound = Make();
    // The player stands at (10, 4); z is ignored.
    sound.PlaySFXByDistance("Hit", engine::Vector3(10, 20, 99));
    ASSERT_EQ(audio_.Voices().size(), 1u);
    // The distance is 20 - 4 = 16, hence 0.5; counting z = 99 would put the sound out of range.
    EXPECT_NEAR(LastVoice().volume, 0.5f, 1e-5);
    sound.PlaySFXByDistance("Hit", engine::Vector3(10, 31, 0));
    EXPECT_EQ(audio_.Voices().size(), 1u) << "27 units away is not played";
    room_.entered = false;
    // Played right at the player's position, so only the missing room can keep it silent.
    sound.PlaySFXByDistance("Hit", engine::Vector3(10, 4, 0));
    EXPECT_EQ(audio_.Voices().size(), 1u) << "without a room nothing plays";
}

TEST_F(SoundControllerTest, BlankMissingAndEscapingNamesPlayNothingAndMissesAreNotCached) {
    auto& sound = Make();
    // Covers empty, blank and unknown names as well as names with path parts, in both slash
    // styles.
    for (const char* name : {"", "   ", "Missing", "../Sounds/SFX/Hit", "/etc/passwd", "..\\Hit"}) {
        sound.PlaySFX(name);
        EXPECT_TRUE(audio_.Voices().empty()) << name;
    }
    // A remembered miss would hide the file that is written next.
    EXPECT_TRUE(sound.cachedClip.empty());
    std::ofstream(root_ / "Sounds/SFX/Missing.wav") << "RIFF";
    sound.PlaySFX("Missing");
    EXPECT_EQ(audio_.Voices().size(), 1u) << "a clip that appears is found on the next call";
    sound.PlaySFX("Hit");
    // Missing and Hit are the two entries; the names that failed earlier left none.
    EXPECT_EQ(sound.cachedClip.size(), 2u);
    sound.PlayBGM(99);
    EXPECT_EQ(audio_.Voices().size(), 2u) << "a missing track plays nothing";
}

}  // namespace
