/*
 * Turns a room record into the plate's texts and job icon. The record gives only a type id; the
 * names and the job come from the type's metadata, and the job decides whether the role row is
 * shown.
 */
#include "play/ui/ObjectHud.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/localization/Localization.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/ZelkExtension.hpp"

namespace Zelk::Scene::Play::UI {

using Rpg::Network::Data::NPCJob;

std::string ObjectHud::JobIconName(NPCJob job) {
    switch (job) {
        case NPCJob::GUARD: return "UI_Common_Icon_NPC_Guard";
        case NPCJob::ALCHEMIST: return "UI_Common_Icon_NPC_Scientist";
        case NPCJob::ENGINEER: return "UI_Common_Icon_NPC_Engnineer";
        case NPCJob::MERCHANT: return "UI_Common_Icon_NPC_Shop";
        case NPCJob::SUPPLY: return "UI_Common_Icon_NPC_Supply";
        default: return "";
    }
}

void ObjectHud::SetData(std::shared_ptr<Quorlo::Network::Data::RoomMemberData> data) {
    auto object = std::dynamic_pointer_cast<Rpg::Network::Data::ObjectRoomMemberData>(data);
    if (!object) {
        spdlog::error("[ObjectHud] the record is not an object's");
        return;
    }
    // The record is kept before its type is looked up, so with an unknown type objectData is
    // already the new one while the texts and the role row stay as they were.
    objectData = object;
    auto type = Zelk::Common::Extension::ZelkExtension::ToObjectType(object->objectTypeId);
    if (!type) {
        spdlog::warn("[ObjectHud] unknown object type {}", object->objectTypeId);
        return;
    }
    if (auto* label = nameText.Get()) label->SetText(engine::Localization::GetTranslation(type->nameTextId));
    if (type->npcJob == NPCJob::NONE) {
        if (auto* role = roleLayout.Get()) role->gameObject().SetActive(false);
        return;
    }
    // Switched on again here because an earlier record without a job may have hidden the row.
    if (auto* role = roleLayout.Get()) role->gameObject().SetActive(true);
    if (auto* job = npcJobName.Get()) job->SetText(engine::Localization::GetTranslation(type->npcJobNameTextId));
    if (auto* icon = npcJobIcon.Get()) {
        const std::string name = JobIconName(type->npcJob);
        // A job without an icon clears the sprite instead of leaving the bare folder as its path.
        icon->sprite = name.empty() ? std::string() : std::string(kJobIconFolder) + name;
    }
}

}  // namespace Zelk::Scene::Play::UI
