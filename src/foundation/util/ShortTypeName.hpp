#pragma once
// The short name of a type, as logs show it: the class name without its namespaces or
// template arguments ("SceneController" for Zelk::Scene::SceneController).

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace Zelk::Common::Util {

inline std::string ShortTypeNameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled != nullptr) ? demangled : type.name();
    std::free(demangled);
    // Drop template arguments, then keep what follows the last "::".
    const size_t bracket = full.find('<');
    if (bracket != std::string::npos) {
        full.erase(bracket);
    }
    const size_t colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

template <class T>
std::string ShortTypeName() {
    return ShortTypeNameOf(typeid(T));
}

}  // namespace Zelk::Common::Util
