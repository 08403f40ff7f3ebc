#pragma once
// A player or a monster: a member with an animator and a name plate.

#include "engine/Event.hpp"
#include "engine/animation/Animator.hpp"
#include "play/member/RoomMemberController.hpp"

class CharacterController : public RoomMemberController {
public:
    // The first animator on the object or among its children, found on first use.
    engine::Animator* Animator();
    // Destroys the name plate's object when there is one.
    void DestroyHud();

    engine::Event<> Destoryed;
    engine::Handle<engine::GameObject> CharacterHud;

protected:
    void OnDestroy() override;

private:
    engine::Handle<engine::Animator> animator_;
};
