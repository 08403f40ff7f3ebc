/*
 * Shows one chat line and runs its fade as a single tween sequence, which each new line kills and
 * rebuilds.
 */
#include "play/ui/ChatBalloon.hpp"

#include "engine/GameObject.hpp"
#include "engine/text/EucKr.hpp"

namespace Zelk::Scene::Play::UI {

// Cutting comes first, so escape characters neither use up the byte limit nor get split.
std::string ChatBalloon::Shown(std::string_view context) { return engine::Text::Escape(engine::EucKr::Cut(context, kMaxBytes)); }

void ChatBalloon::Initialize(const std::string& context) {
    if (auto* label = chatText.Get()) label->SetText(Shown(context));
    show_.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    // A line arriving mid-show starts from invisible again.
    group->alpha = 0;
    auto fade = [this, group](float to) {
        return engine::To<float>(*this, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, kFadeSeconds);
    };
    show_ = engine::NewSequence();
    show_.SetLink(*this);
    // With the default life time this takes 0.3 + 3 + 0.3 = 3.6 seconds. It ends by deactivating
    // the object, and Initialize does not activate it again.
    show_.Append(fade(1)).AppendInterval(lifeTime).Append(fade(0)).AppendCallback([this] { gameObject().SetActive(false); });
}

}  // namespace Zelk::Scene::Play::UI
