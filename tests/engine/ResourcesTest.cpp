/*
 * Tests how resource paths become files and how registered templates become objects. Each test
 * gets its own root inside a temporary folder, and Resources is pointed at it during SetUp. Paths
 * are relative to that root, and the loaders for text, data sets, sprites and clips add the file
 * ending themselves. Templates are builder functions: Instantiate runs one on a new object and
 * wakes the components only when the tree is complete. The async forms finish later, when the main
 * thread works through its queue in a frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/Resources.hpp"
#include "EngineTestFixture.hpp"

namespace {

using engine::GameObject;
using engine::Resources;

class ResourcesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        // The base fixture is set up first; the root is set once its folders exist.
        EngineTest::SetUp();
        root = tmp.Path() / "resources";
        std::filesystem::create_directories(root / "Data" / "DataSet");
        std::filesystem::create_directories(root / "Sprites" / "Icon_Item");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The root is held behind static calls and names a folder that goes away with this
        // fixture, so it must not carry over to the next test.
        Resources::ResetForTests();
    }
    void Write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root / relative).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read at once.
        std::ofstream(root / relative) << text;
    }
    enginetest::TempFolder tmp;
    std::filesystem::path root;
};

TEST_F(ResourcesTest, APathOutsideTheRootIsRefused) {
    Write("secret.txt", "inside");
    std::ofstream(tmp.Path() / "outside.txt") << "outside";
    // The link lies inside the root but leads to its parent folder, so "Sounds/outside.txt" looks
    // harmless as text and still reaches a file outside. Checking the text of a path is not enough
    // to refuse it.
    std::filesystem::create_directory_symlink(tmp.Path(), root / "Sounds");

    // Each entry leaves or bends the root in its own way. "Sprites/../../outside.txt" goes one
    // level down and two up, and joining an absolute path to the root would replace the root
    // altogether. "a..b" is refused too, although it climbs nowhere.
    const char* refused[] = {"", "../outside.txt", "/etc/passwd", "Sprites/../../outside.txt", "Sprites\\x",
                             "a..b", "Sounds/outside.txt"};
    for (const char* path : refused) {
        EXPECT_FALSE(Resources::ResolvePath(path).has_value()) << path;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    }
    // The length 3 is needed: built from the literal alone, the string would end at the zero byte
    // and be just "a".
    EXPECT_FALSE(Resources::ResolvePath(std::string("a\0b", 3)).has_value());
    // Resolving does not require the file to exist, as nothing named 1 was written.
    EXPECT_EQ(Resources::ResolvePath("Sprites/Icon_Item/1").value(), root / "Sprites/Icon_Item/1");
    EXPECT_EQ(Resources::LoadText("secret").value(), "inside");
}

TEST_F(ResourcesTest, DataSetsAreJsonFilesReadInKeyOrder) {
    Write("Data/DataSet/LocalDataVersionSet.json", R"({"zeta": 1, "alpha": [1, 2], "mid": {"b": 1, "a": 2}})");
    auto set = Resources::LoadDataSet("LocalDataVersionSet");
    ASSERT_TRUE(set.has_value());
    // The keys come back in the order of the file, zeta before alpha, at both levels; a sorted map
    // would put alpha first.
    EXPECT_EQ(set->dump(), R"({"zeta":1,"alpha":[1,2],"mid":{"b":1,"a":2}})");
    EXPECT_EQ(Resources::LoadJson("Data/DataSet/LocalDataVersionSet.json")->size(), 3u);

    Write("Data/DataSet/Broken.json", "{ nope");
    // Created after the good loads, so the error found below comes from the two failing ones.
    engine::LogCapture capture;
    EXPECT_FALSE(Resources::LoadDataSet("Broken").has_value());
    EXPECT_FALSE(Resources::LoadDataSet("Missing").has_value());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Data/DataSet/Broken"));
}

TEST_F(ResourcesTest, AMissingSpriteIsAPlaceholderAndAMissingClipIsNothing) {
    Write("Sprites/Icon_Item/100.png", "png");
    Write("Sounds/SFX/Click.wav", "wav");
    EXPECT_EQ(Resources::LoadSprite("Sprites/Icon_Item/100").file, root / "Sprites/Icon_Item/100.png");
    auto missing = Resources::LoadSprite("Sprites/Icon_Item/999");
    EXPECT_TRUE(missing.IsPlaceholder());
    // The placeholder keeps the path that was asked for, so the caller can still tell which sprite
    // is missing.
    EXPECT_EQ(missing.path, "Sprites/Icon_Item/999");
    // A refused path ends in a placeholder as well, so sprite callers have one failure case to
    // handle.
    EXPECT_TRUE(Resources::LoadSprite("../x").IsPlaceholder());
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/SFX/Click")->file, root / "Sounds/SFX/Click.wav");
    EXPECT_FALSE(Resources::LoadAudioClip("Sounds/BGM/Theme_9").has_value());
}

// Checks in Awake that the builder wired it completely.
class Screen : public engine::Component {
public:
    GameObject* closeButton = nullptr;
    bool wiredAtAwake = false;
    int awakes = 0;

protected:
    void Awake() override {
        ++awakes;
        // Recorded at the moment of waking; wiring done afterwards would not turn it to true.
        wiredAtAwake = closeButton != nullptr && closeButton->Name() == "Close";
    }
};

TEST_F(ResourcesTest, TemplatesAreBuiltWholeBeforeTheirComponentsWake) {
    Resources::RegisterTemplate("Prefabs/UI/Popup/ModalPopup", [](GameObject& root) {
        // On an active object AddComponent would call Awake right here, before closeButton is set
        // on the next line. The check of wiredAtAwake passes only if the tree is kept asleep while
        // it is built.
        auto& screen = root.AddComponent<Screen>();
        screen.closeButton = &GameObject::Create("Close", &root);
    });
    auto& canvas = GameObject::Create("PopupRoot");
    GameObject::Create("earlier", &canvas);

    GameObject* made = Resources::Instantiate("Prefabs/UI/Popup/ModalPopup", &canvas);
    ASSERT_NE(made, nullptr);
    // The name is the last part of the path with "(Clone)" added.
    EXPECT_EQ(made->Name(), "ModalPopup(Clone)");
    EXPECT_EQ(canvas.Child(1), made) << "the new instance is the last child";
    auto* screen = made->GetComponent<Screen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->wiredAtAwake);
    EXPECT_EQ(screen->awakes, 1);
    EXPECT_EQ(engine::FindObjectsOfType<Screen>().size(), 1u);
    // PopupRoot has index 0 among the root objects, so the probe gets 1 only if building left no
    // extra object there.
    EXPECT_EQ(GameObject::Create("probe").SiblingIndex(), 1u) << "no building holder is left at the root";

    engine::LogCapture capture;
    EXPECT_EQ(Resources::Instantiate("Prefabs/UI/Popup/None"), nullptr);
    EXPECT_TRUE(capture.Contains("Prefabs/UI/Popup/None"));
}

TEST_F(ResourcesTest, ATemplateBuiltInsideAnotherWakesWithTheWholeTree) {
    Resources::RegisterTemplate("Prefabs/UI/Object/Button", [](GameObject& root) {
        auto& screen = root.AddComponent<Screen>();
        screen.closeButton = &GameObject::Create("Close", &root);
    });
    Resources::RegisterTemplate("Prefabs/UI/View/Menu", [](GameObject& root) {
        // The inner call finishes while the outer tree is still asleep, so it must not wake its
        // own part. The button wakes together with the menu, and just once.
        GameObject* button = Resources::Instantiate("Prefabs/UI/Object/Button", &root);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponent<Screen>()->awakes, 0) << "asleep until the outer tree is done";
    });
    auto& keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    GameObject* menu = Resources::Instantiate("Prefabs/UI/View/Menu", &keeper);
    ASSERT_NE(menu, nullptr);
    auto* screen = menu->GetComponentInChildren<Screen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->awakes, 1);
    EXPECT_TRUE(screen->wiredAtAwake);
    EXPECT_TRUE(menu->SurvivesLoads()) << "an instance under a surviving object survives too";
}

class Asker : public engine::Component {
public:
    GameObject* parent = nullptr;
    engine::Task<GameObject*> result;

protected:
    // Requests the instance first and destroys its parent in the same Update, then clears the
    // pointer so that this happens only once.
    void Update() override {
        if (parent == nullptr) return;
        result = Resources::InstantiateAsync("Prefabs/UI/View/TitleUI", parent);
        engine::Destroy(*parent);
        parent = nullptr;
    }
};

TEST_F(ResourcesTest, AsyncLoadsCompleteOnTheMainThreadLater) {
    Resources::RegisterTemplate("Prefabs/UI/View/TitleUI", [](GameObject& root) { root.AddComponent<Screen>(); });
    auto loaded = Resources::LoadTemplateAsync("Prefabs/UI/View/TitleUI");
    auto none = Resources::LoadTemplateAsync("Prefabs/UI/View/Nothing");
    auto& parent = GameObject::Create("ViewRoot");
    auto made = Resources::InstantiateAsync("Prefabs/UI/View/TitleUI", &parent);
    auto& doomed = GameObject::Create("doomed");
    auto orphan = Resources::InstantiateAsync("Prefabs/UI/View/TitleUI", &doomed);
    engine::Destroy(doomed);
    // Even a template that is already registered is not delivered at once; callers can rely on
    // completion coming in a later drain.
    EXPECT_FALSE(made.IsCompleted());

    engine::Engine::Tick();
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    ASSERT_NE(loaded.Result(), nullptr);
    EXPECT_EQ(loaded.Result()->Path(), "Prefabs/UI/View/TitleUI");
    // An unknown template completes normally with null and does not fail the task.
    EXPECT_EQ(none.Result(), nullptr);
    ASSERT_NE(made.Result(), nullptr);
    EXPECT_EQ(made.Result()->Parent(), &parent);
    // The destroy of the parent comes at the end of the frame, after the queue: still there.
    EXPECT_NE(orphan.Result(), nullptr);

    // Asked for in a frame's Update, with the parent destroyed in the same frame: by the next
    // drain the parent is gone, and nothing is made.
    auto& asker = GameObject::Create("asker").AddComponent<Asker>();
    // The asker is a root object of its own, so it survives the destroy and its result can be read
    // afterwards.
    asker.parent = &parent;
    // The first frame makes the request and destroys the parent at its end; the second drains the
    // queue and finds the parent gone.
    engine::Engine::Tick();
    engine::Engine::Tick();
    ASSERT_TRUE(asker.result.IsCompletedSuccessfully());
    EXPECT_EQ(asker.result.Result(), nullptr);
}

}  // namespace
