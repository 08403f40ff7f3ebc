#pragma once
// The application object: the first one survives every scene load and sets the language
// "en"; a later scene's copy removes its own object at creation.

#include "foundation/util/Singleton.hpp"

namespace Zelk {

class GameManager : public Zelk::Common::Util::Singleton<GameManager> {
public:
    static constexpr const char* kLanguage = "en";

protected:
    void Awake() override;
};

}  // namespace Zelk
