/*
 * Copies one room record onto the plate. The record is first cast to the monster kind; a null or
 * foreign record is logged and leaves the plate as it was.
 */
#include "play/ui/MonsterHud.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/localization/Localization.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ZelkExtension.hpp"

namespace Zelk::Scene::Play::UI {

void MonsterHud::SetData(std::shared_ptr<Quorlo::Network::Data::RoomMemberData> data) {
    auto monster = std::dynamic_pointer_cast<Rpg::Network::Data::MonsterRoomMemberData>(data);
    if (!monster) {
        spdlog::error("[MonsterHud] the record is not a monster's");
        return;
    }
    monsterData = monster;
    auto type = Zelk::Common::Extension::ZelkExtension::ToMonsterType(monster->monsterTypeId);
    // An unknown type costs only the name: at level 5 the label reads "Lv.5 " and the HP is still
    // set.
    if (!type) spdlog::warn("[MonsterHud] unknown monster type {}", monster->monsterTypeId);
    const std::string name = type ? engine::Localization::GetTranslation(type->nameTextId) : std::string();
    if (auto* label = nameText.Get()) label->SetText(fmt::format("Lv.{0} {1}", monster->level, name));
    SetHpSlider(static_cast<float>(monster->hp), static_cast<float>(monster->maxHp));
}

}  // namespace Zelk::Scene::Play::UI
