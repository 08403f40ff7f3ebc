/*
 * Pairs an item's object with its room record and gives access to its animator, which is searched
 * for on first use unless SetAnimator supplied one before.
 */
#pragma once
// An item lying in the field.

#include <memory>

#include "engine/animation/Animator.hpp"
#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "play/member/RoomMemberController.hpp"

class ItemController : public RoomMemberController {
public:
    std::shared_ptr<Rpg::Network::Data::ItemRoomMemberData> itemRoomMemberData;

    engine::Animator* Animator() {
        if (!animator_) animator_ = gameObject().GetComponentInChildren<engine::Animator>(true);
        return animator_.Get();
    }
    // Setting null makes the next Animator() call search again.
    void SetAnimator(engine::Animator* animator) { animator_ = animator; }

private:
    engine::Handle<engine::Animator> animator_;
};
