/*
 * Answers with the override path while one is set and with the resource root otherwise; a mutex
 * guards the override.
 */
#include "foundation/util/StaticFuncPath.hpp"

#include <mutex>

#include "engine/Resources.hpp"

namespace Zelk::Common::Util {

namespace {

std::mutex mutex;
std::string overridePath;

}  // namespace

std::string StaticFuncPath::ApplicationDataPath() {
    std::string path;
    {
        std::lock_guard<std::mutex> guard(mutex);
        path = overridePath;
    }
    if (path.empty()) {
        path = engine::Resources::Root().string();
    }
    // Stopping at one character keeps the root path "/" from becoming empty.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

void StaticFuncPath::SetApplicationDataPath(std::string path) {
    std::lock_guard<std::mutex> guard(mutex);
    overridePath = std::move(path);
}

std::string StaticFuncPath::GetApplicationDataPathExceptAssets() {
    std::string path = ApplicationDataPath();
    const std::string assets = "/Assets";
    // The search resumes at the erased spot, so "/app/Assets/Assets/x" loses both parts and the
    // result is "/app/x/".
    for (size_t at = path.find(assets); at != std::string::npos; at = path.find(assets, at)) {
        path.erase(at, assets.size());
    }
    return path + "/";
}

}  // namespace Zelk::Common::Util
