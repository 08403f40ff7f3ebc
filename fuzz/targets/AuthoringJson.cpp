// JSON of the authoring model's records (the meta-data tables' authoring form), read
// through the model's own reader; a family record is read through its family's base.
//
// Input: 1 byte (the record kind, modulo the number of kinds), then the JSON text.

#include <string>

#include "FuzzTargets.hpp"
#include "authoring/models/Models.hpp"

namespace zelk_fuzz {
namespace {

namespace M = ZelkEditor::Data::DBModels;
using ZelkEditor::Ref;
using ZelkEditor::Serialization::FromJsonText;
using ZelkEditor::Serialization::IsPolymorphicV;
using ZelkEditor::Serialization::ToJsonText;

template <class T>
void ReadAndWrite(const std::string& text) {
    try {
        if constexpr (IsPolymorphicV<T>) {
            (void)ToJsonText(FromJsonText<Ref<T>>(text));
        } else {
            (void)ToJsonText(FromJsonText<T>(text));
        }
    } catch (const std::exception&) {
    }
}

}  // namespace

int AuthoringJson(const uint8_t* data, std::size_t size) {
    SetUpOnce();
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 11) {
        case 0: ReadAndWrite<M::MonsterType::MonsterType>(text); break;
        case 1: ReadAndWrite<M::AttackType::AttackType>(text); break;
        case 2: ReadAndWrite<M::ObjectType::ObjectType>(text); break;
        case 3: ReadAndWrite<M::Interaction::Interaction>(text); break;
        case 4: ReadAndWrite<M::Quest::Quest>(text); break;
        case 5: ReadAndWrite<M::ItemType::ItemType>(text); break;
        case 6: ReadAndWrite<M::SkillType::SkillType>(text); break;
        case 7: ReadAndWrite<M::Map::Map>(text); break;
        case 8: ReadAndWrite<M::Spawner::Spawner>(text); break;
        case 9: ReadAndWrite<M::BuffType::BuffType>(text); break;
        default: ReadAndWrite<M::Condition::Condition>(text); break;
    }
    return 0;
}

}  // namespace zelk_fuzz
