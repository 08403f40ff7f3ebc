/*
 * Turns relative resource paths into files under one root, and registered paths into object trees.
 * The file loaders go through FindFile and so through ResolvePath, which refuses paths leading
 * outside the root. Templates, the root and the unloader sit in one registry behind a mutex that
 * is not recursive, so builders and the unloader are called with it released. The async variants
 * post the ordinary call to the main-thread queue and complete their task from there.
 */
#include "engine/Resources.hpp"

#include <map>
#include <mutex>

#include "engine/Files.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/Log.hpp"
#include "engine/MainThread.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::filesystem::path root = "resources";
    // The transparent comparator lets find take a string_view without building a string. Shared
    // ownership keeps a template alive for whoever loaded it, even after it is replaced or the
    // registry is reset.
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    std::function<void()> unloader;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry;
    return *registry;
}

bool IsConfined(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    // Refuses two dots anywhere, so a file name like "a..b" is turned down as well.
    if (relative.find("..") != std::string_view::npos) return false;
    if (relative.find('\\') != std::string_view::npos) return false;
    if (relative.find('\0') != std::string_view::npos) return false;
    return true;
}

std::optional<std::filesystem::path> FindFile(std::string_view relative, std::initializer_list<const char*> extensions) {
    auto base = Resources::ResolvePath(relative);
    if (!base) return std::nullopt;
    if (FileExists(*base)) return base;
    for (const char* ext : extensions) {
        // The extension is appended, not swapped in: "icon.v2" is tried as "icon.v2.png". The
        // order of the list decides which file wins when several exist.
        std::filesystem::path withExt = base->string() + ext;
        if (FileExists(withExt)) return withExt;
    }
    return std::nullopt;
}

std::string LastPart(std::string_view path) {
    // "Prefabs/UI/Panel" gives "Panel"; a path without a slash is returned whole.
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

GameObject& Template::Instantiate(GameObject* parent) const {
    // The tree is built under an inactive holder, so that no component wakes up before the
    // builder has wired the whole tree; moving it out then runs Awake / OnEnable in tree order.
    auto& holder = GameObject::Create("(building)");
    // Must come before the root is created under the holder, or components added by the builder
    // could wake up at once.
    holder.SetActive(false);
    auto& root = GameObject::Create(LastPart(path_) + "(Clone)", &holder);
    Handle<GameObject> rootHandle(root);
    try {
        if (builder_) builder_(root);
    } catch (...) {
        // A failing builder does not fail the call: the tree goes on to its parent with whatever
        // was built before the throw.
        LogException(std::current_exception(), "the template " + path_);
    }
    root.SetParent(parent);
    auto& world = detail::World::Get();
    // The holder goes only after SetParent has moved the root out, since the root is its child
    // until then.
    world.Detach(holder).reset();
    return root;
}

void Resources::SetRoot(const std::filesystem::path& root) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.root = root;
}

std::filesystem::path Resources::Root() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.root;
}

std::optional<std::filesystem::path> Resources::ResolvePath(std::string_view relative) {
    if (!IsConfined(relative)) return std::nullopt;
    auto root = Root();
    auto path = (root / std::filesystem::path(std::string(relative))).lexically_normal();
    // A link inside the root must not lead out of it either.
    std::error_code ec;
    // weakly_canonical resolves links in the part of the path that exists and accepts a missing
    // tail, so a file that is not there still resolves to a path.
    auto realRoot = std::filesystem::weakly_canonical(root, ec);
    auto realPath = std::filesystem::weakly_canonical(path, ec);
    if (!ec) {
        // With the real root at /srv/res, a link to /srv/other/a.png gives "../other/a.png", whose
        // first part is "..", so it is refused. An empty result means no relative path could be
        // formed.
        auto rel = realPath.lexically_relative(realRoot);
        if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    }
    return path;
}

std::optional<std::string> Resources::LoadText(std::string_view relative) {
    auto file = FindFile(relative, {".json", ".txt", ".bytes"});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::optional<nlohmann::ordered_json> Resources::LoadJson(std::string_view relative) {
    auto file = FindFile(relative, {".json"});
    if (!file) {
        spdlog::warn("Resource not found: {}", relative);
        return std::nullopt;
    }
    auto text = ReadFile(*file);
    if (!text) return std::nullopt;
    // With exceptions off, a syntax error yields a discarded value, which the next check turns
    // into a logged miss.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        spdlog::error("Resource {} is not valid JSON", relative);
        return std::nullopt;
    }
    return json;
}

std::optional<nlohmann::ordered_json> Resources::LoadDataSet(std::string_view name) {
    return LoadJson("Data/DataSet/" + std::string(name));
}

Sprite Resources::LoadSprite(std::string_view relative) {
    Sprite sprite;
    sprite.path = std::string(relative);
    // A miss is not logged; the sprite keeps the path asked for, and its empty file marks it as
    // the placeholder.
    if (auto file = FindFile(relative, {".png", ".jpg", ".jpeg"})) sprite.file = *file;
    return sprite;
}

std::optional<AudioClip> Resources::LoadAudioClip(std::string_view relative) {
    auto file = FindFile(relative, {".ogg", ".wav", ".mp3"});
    if (!file) return std::nullopt;
    return AudioClip{std::string(relative), *file};
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.templates[path] = std::make_shared<const Template>(path, std::move(builder));
}

bool Resources::HasTemplate(std::string_view path) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.templates.find(path) != r.templates.end();
}

std::vector<std::string> Resources::TemplatePaths() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<std::string> paths;
    paths.reserve(r.templates.size());
    for (const auto& [path, t] : r.templates) paths.push_back(path);
    return paths;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.templates.find(path);
        if (it != r.templates.end()) return it->second;
    }
    // Logged after the block has released the registry's mutex, so no sink runs while it is held.
    spdlog::warn("Template not found: {}", path);
    return nullptr;
}

Task<std::shared_ptr<const Template>> Resources::LoadTemplateAsync(std::string path) {
    CompletionSource<std::shared_ptr<const Template>> source;
    // The lookup happens when the entry runs, so a template registered after this call but before
    // the drain is still found.
    MainThread::Post([source, path]() mutable { source.TrySetResult(LoadTemplate(path)); });
    return source.GetTask();
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
    auto t = LoadTemplate(path);
    if (!t) return nullptr;
    return &t->Instantiate(parent);
}

Task<GameObject*> Resources::InstantiateAsync(std::string path, GameObject* parent) {
    CompletionSource<GameObject*> source;
    Handle<GameObject> parentHandle(parent);
    // A null from the handle alone is ambiguous. This flag separates a call made without a parent,
    // which builds at the scene's root, from one whose parent has been destroyed since, which
    // yields null.
    const bool hasParent = parent != nullptr;
    MainThread::Post([source, path, parentHandle, hasParent]() mutable {
        GameObject* p = parentHandle.Get();
        if (hasParent && p == nullptr) {
            source.TrySetResult(nullptr);
            return;
        }
        source.TrySetResult(Instantiate(path, p));
    });
    return source.GetTask();
}

void Resources::UnloadUnusedAssets() {
    std::function<void()> unloader;
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        // Copied so that it can be called after the unlock; an unloader that calls back into
        // Resources would otherwise deadlock on the mutex.
        unloader = r.unloader;
    }
    if (unloader) unloader();
}

void Resources::SetAssetUnloader(std::function<void()> unloader) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    r.unloader = std::move(unloader);
}

void Resources::ResetForTests() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // The unloader is not touched here and stays installed across a reset.
    r.templates.clear();
    r.root = "resources";
}

}  // namespace engine
