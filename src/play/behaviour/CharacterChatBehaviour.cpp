/*
 * Shows a character's chat lines in a balloon on the world canvas. Enter creates the balloon,
 * decides what it follows and ties its end to the character's; Refresh puts a later line into the
 * same balloon through the `chatBalloon` handle.
 */
#include "play/behaviour/CharacterChatBehaviour.hpp"

#include "engine/Resources.hpp"
#include "engine/world/Transform.hpp"
#include "play/camera/FollowObject.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/ui/CharacterHud.hpp"

namespace Zelk::Scene::Play::Behaviour {

void CharacterChatBehaviour::Enter(Base::ZelkBehaviourController& root, const Base::BehaviourData& data) {
    ++lines;
    auto* character = dynamic_cast<CharacterController*>(&root);
    const auto* text = Base::DataAt<std::string>(data, Data::Context, "CharacterChatBehaviour");
    if (character == nullptr || text == nullptr) return;
    character_ = character;
    auto* hud = engine::FindFirstObjectOfType<Controller::PlaySceneUIController>();
    engine::GameObject* object = engine::Resources::Instantiate(UI::ChatBalloon::kPrefabPath, hud ? hud->WorldCanvasTransform() : nullptr);
    if (object == nullptr) return;
    auto* balloon = object->GetComponent<UI::ChatBalloon>();
    if (balloon == nullptr) return;
    // Set only once the component is found; if Enter stops earlier, the handle stays empty and
    // Refresh does nothing.
    chatBalloon = balloon;
    engine::Transform::Of(*object).SetPosition(character->Position());

    // Over the plate's animated part; a character without a plate is followed itself.
    auto& follow = object->GetOrAddComponent<FollowObject>();
    engine::GameObject* plate = character->CharacterHud.Get();
    auto* plateHud = plate != nullptr ? plate->GetComponent<UI::CharacterHud>() : nullptr;
    // The plate already sits above the character, so the balloon needs no offset from it;
    // following the character itself takes 2.5 units of height.
    if (plateHud != nullptr && plateHud->AnimatedRoot() != nullptr) {
        follow.Init(&plateHud->AnimatedRoot()->gameObject(), {0, 0});
    } else {
        follow.Init(&character->gameObject(), {0, kPlainHeight});
    }
    balloon->Initialize(*text);

    // The balloon owns this subscription: it ends with the balloon, whichever goes first.
    engine::Handle<engine::GameObject> owned = object;
    character->Destoryed.Add([owned] {
        if (auto* b = owned.Get()) engine::Destroy(*b);
    }).AddTo(*object);
}

void CharacterChatBehaviour::Refresh(const Base::BehaviourData& data) {
    ++lines;
    const auto* text = Base::DataAt<std::string>(data, Data::Context, "CharacterChatBehaviour");
    UI::ChatBalloon* balloon = chatBalloon.Get();
    if (text == nullptr || balloon == nullptr) return;
    // The balloon may have been switched off since the last line, so it is switched on before the
    // new text goes in.
    balloon->gameObject().SetActive(true);
    balloon->Initialize(*text);
}

}  // namespace Zelk::Scene::Play::Behaviour
