#pragma once
// The application's data path: the folder the client's packaged data lives in (the
// resource root), used as the base of the file helpers.

#include <string>

namespace Zelk::Common::Util {

struct StaticFuncPath {
    // The data path without a trailing "/".
    static std::string ApplicationDataPath();
    // Points the data path elsewhere (start-up, tests); an empty path restores the default.
    static void SetApplicationDataPath(std::string path);

    // The data path with every occurrence of "/Assets" removed, followed by "/".
    static std::string GetApplicationDataPathExceptAssets();
};

}  // namespace Zelk::Common::Util
