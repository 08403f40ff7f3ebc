#pragma once
// A speech balloon over a player: the line cut to 46 EUC-KR bytes, faded in, shown for its
// life time, faded out and hidden. A new line restarts the whole show.
//
//   balloon.Initialize(line);

#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk::Scene::Play::UI {

class ChatBalloon : public engine::Component {
public:
    static constexpr const char* kPrefabPath = "Prefabs/UI/Object/Chat_SpeechBalloon";
    static constexpr std::size_t kMaxBytes = 46;
    static constexpr double kFadeSeconds = 0.3;

    engine::Handle<engine::Text> chatText;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float lifeTime = 3;

    // The line as the balloon shows it: cut, then escaped (chat comes from other players).
    static std::string Shown(std::string_view context);

    void Initialize(const std::string& context);

private:
    engine::Sequence show_;
};

}  // namespace Zelk::Scene::Play::UI
