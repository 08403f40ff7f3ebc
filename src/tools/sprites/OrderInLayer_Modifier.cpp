/*
 * Edits the sorting order of the sprites in a list, either to a fixed value or by an offset. Both
 * methods resolve entries through SpriteOf, which warns and returns null for an unusable one, so
 * the loop carries on with the rest.
 */
#include "tools/sprites/OrderInLayer_Modifier.hpp"

#include <spdlog/spdlog.h>

#include "engine/render/SpriteRenderer.hpp"

namespace {

// The entry's sprite renderer, or null after the warning for an entry without one (an empty
// or destroyed entry counts as one without a sprite).
engine::SpriteRenderer* SpriteOf(const engine::Handle<engine::GameObject>& entry) {
    auto* object = entry.Get();
    auto* renderer = object != nullptr ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (renderer == nullptr) spdlog::warn("[!] {} 오브젝트에 스프라이트가 없습니다.", object != nullptr ? object->Name() : "");
    return renderer;
}

// The first number falls short of the second when entries were skipped: three entries with one
// empty give 2/3.
void LogSummary(int changed, std::size_t entries) {
    spdlog::info("(^O^)b : {}/{} 오브젝트 오더레이어 변경완료", changed, entries);
}

}  // namespace

void OrderInLayer_Modifier::ChangeOrderInLayer() {
    int changed = 0;
    for (const auto& entry : objectsNeedEdit) {
        if (auto* renderer = SpriteOf(entry)) {
            renderer->sortingOrder = changeLayerNum;
            ++changed;
        }
    }
    LogSummary(changed, objectsNeedEdit.size());
}

void OrderInLayer_Modifier::ModifyOrderInLayer() {
    int changed = 0;
    for (const auto& entry : objectsNeedEdit) {
        if (auto* renderer = SpriteOf(entry)) {
            // The shift adds up over repeated calls and duplicate entries: an object at order 3
            // listed twice with an amount of 2 ends at 7.
            renderer->sortingOrder += modifyLayerAmount;
            ++changed;
            // The entry can be dereferenced here because SpriteOf returned a renderer from it.
            spdlog::info("[^o^] {} 오브젝트 오더레이어 변경완료 : {}", entry.Get()->Name(), renderer->sortingOrder);
        }
    }
    LogSummary(changed, objectsNeedEdit.size());
}
