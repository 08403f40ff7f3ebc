#pragma once
// Packaged resources by path, all under one root folder (resources/ by default; --resources):
// - templates ("Prefabs/..."): builders registered by path that make an object tree with its
//   components; Instantiate builds one (its root named "<last path part>(Clone)");
// - data sets ("Data/DataSet/..."): JSON files, read with key order kept;
// - sprites and audio clips: files; a missing sprite is a plain placeholder, a missing clip is nothing.
// Every path is relative to the root and confined to it: a path that is empty, absolute, holds
// "..", a backslash or a NUL loads nothing. Main thread for templates; file reads from any thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.hpp"

namespace engine {

class GameObject;

// Fills the root object of a new instance (children, components, their fields).
using TemplateBuilder = std::function<void(GameObject& root)>;

class Template {
public:
    Template(std::string path, TemplateBuilder builder) : path_(std::move(path)), builder_(std::move(builder)) {}
    const std::string& Path() const { return path_; }
    // A new instance, as the last child of `parent` (null: at the scene's root). Its components'
    // Awake and OnEnable run once the whole tree is built.
    GameObject& Instantiate(GameObject* parent = nullptr) const;

private:
    std::string path_;
    TemplateBuilder builder_;
};

struct Sprite {
    std::string path;            // the resource path asked for
    std::filesystem::path file;  // the image file; empty for the placeholder
    bool IsPlaceholder() const { return file.empty(); }
};

struct AudioClip {
    std::string path;
    std::filesystem::path file;
};

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // The file or folder `relative` names under the root, or nothing when the path would leave it.
    static std::optional<std::filesystem::path> ResolvePath(std::string_view relative);

    // The text of `relative`, trying the path as given, then with ".json", ".txt" and ".bytes".
    static std::optional<std::string> LoadText(std::string_view relative);
    // The JSON of `relative` (".json" added when needed); nothing, logged, when unreadable.
    static std::optional<nlohmann::ordered_json> LoadJson(std::string_view relative);
    // The data set "Data/DataSet/<name>".
    static std::optional<nlohmann::ordered_json> LoadDataSet(std::string_view name);

    // An image file (".png", ".jpg" added when needed), or the placeholder.
    static Sprite LoadSprite(std::string_view relative);
    // A sound file (".ogg", ".wav", ".mp3" added when needed), or nothing.
    static std::optional<AudioClip> LoadAudioClip(std::string_view relative);

    // Templates. A later registration of a path replaces the earlier one.
    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // Every registered template path, in path order.
    static std::vector<std::string> TemplatePaths();
    // The template, or null (logged) when none is registered under that path.
    static std::shared_ptr<const Template> LoadTemplate(std::string_view path);
    // The same, delivered at the next drain of the main-thread queue, as a packaged asset
    // loaded in the background would be.
    static Task<std::shared_ptr<const Template>> LoadTemplateAsync(std::string path);
    // A new instance, or null (logged) when there is no template under `path`.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    // The same, made at the next drain of the main-thread queue; null when there is no template
    // or the parent was destroyed meanwhile.
    static Task<GameObject*> InstantiateAsync(std::string path, GameObject* parent = nullptr);

    // Frees what only the caches hold: the drawing backend's decoded images and texts, once the
    // objects destroyed this frame are gone (what is still drawn is made again when drawn).
    // Without a drawing backend, nothing.
    static void UnloadUnusedAssets();
    // Who frees them: the drawing backend in use (null: none).
    static void SetAssetUnloader(std::function<void()> unloader);

    // Forgets the templates and goes back to the default root.
    static void ResetForTests();
};

}  // namespace engine
