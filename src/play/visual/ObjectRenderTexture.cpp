/*
 * Keeps at most one child object per requested type under the stage and hides the previous one
 * before showing the next, so one portrait at a time stands before the stage's camera. Callers get
 * the same texture back whichever portrait is shown. The last requested id tells what to hide, and
 * the map tells whether to reuse or build.
 */
#include "play/visual/ObjectRenderTexture.hpp"

#include <spdlog/spdlog.h>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/ZelkExtension.hpp"
#include "play/visual/ObjectModelTemplates.hpp"

std::shared_ptr<engine::RenderTexture> ObjectRenderTexture::RenderNPCPortrait(int id) {
    if (id == objectTypeId) return renderTexture;
    if (auto it = objectDic.find(objectTypeId); it != objectDic.end()) {
        if (auto* shown = it->second.Get()) shown->SetActive(false);
    }
    // An entry whose handle is empty counts as missing, so the portrait is built again and
    // replaces it.
    if (auto it = objectDic.find(id); it != objectDic.end() && it->second) {
        it->second->SetActive(true);
    } else {
        auto type = Zelk::Common::Extension::ZelkExtension::ToObjectType(id);
        auto npc = std::dynamic_pointer_cast<Zelk::Network::MetaData::NPCType>(type);
        if (!npc) {
            spdlog::error("object is not npc");
        } else {
            const std::string path = std::string(Zelk::Scene::Play::Visual::kNpcModelFolder) + npc->portraitResource;
            // A missing portrait shows nothing and is not kept.
            if (engine::Resources::HasTemplate(path)) {
                if (engine::GameObject* portrait = engine::Resources::Instantiate(path, &gameObject())) {
                    objectDic[id] = portrait;
                    auto& t = engine::Transform::Of(*portrait);
                    if (auto* place = portrait->GetComponent<RenderTextureOffset>()) {
                        t.localPosition += place->Offset();
                        t.localScale *= place->Scale();
                    }
                    // The stage's camera culls every other layer, so the portrait's child shapes
                    // must move to this one too or they would not be drawn.
                    t.SetLayerRecursively(engine::Layers::kRenderTexture);
                }
            }
        }
    }
    objectTypeId = id;
    return renderTexture;
}
