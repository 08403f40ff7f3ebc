#include "tools/sprites/OutlineMaker.hpp"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/world/Transform.hpp"
#include "tools/sprites/SpriteCopy.hpp"

namespace {

void CollectHierarchy(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    for (auto* c : object.Children()) CollectHierarchy(*c, out);
}

}  // namespace

void OutlineMaker::MakeOutline() {
    if (outlineRender) return;

    // The hierarchy as it is before any copy is made: the copies are not outlined themselves.
    std::vector<engine::GameObject*> hierarchy;
    CollectHierarchy(gameObject(), hierarchy);

    // 0 (the default) counts as not set: the copies go one below the lowest order; another
    // starting value is kept when it is lower already.
    const bool unset = layerOrder == 0;
    bool first = true;
    for (auto* object : hierarchy) {
        const auto* renderer = object->GetComponent<engine::SpriteRenderer>();
        if (renderer == nullptr) continue;
        if ((unset && first) || layerOrder >= renderer->sortingOrder) layerOrder = renderer->sortingOrder - 1;
        first = false;
    }
    spdlog::info("Lowest OrderInLayer : {}", layerOrder);

    arrayCheck = static_cast<int>(outlineException.size());
    for (auto* object : hierarchy) {
        if (object->GetComponent<engine::SpriteRenderer>() == nullptr) continue;
        child = object;
        continueCheck = false;
        for (const auto& except : outlineException) {
            if (except.Get() == object) {
                childException = object;
                continueCheck = true;
                break;
            }
        }
        if (continueCheck) {
            spdlog::info("Outline Exception : {}", object->Name());
            continue;
        }
        auto& copy = Zelk::Tools::CopySpriteTree(*object, object);
        auto& t = engine::Transform::Of(copy);
        t.localPosition = glm::vec3(0.0f);
        t.localScale = glm::vec3(1.0f);
        // A kept local rotation would turn the copy a second time under its rotated source.
        t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        auto* render = copy.GetComponent<engine::SpriteRenderer>();
        render->sortingOrder = layerOrder;
        render->sharedMaterial = outlineMat;
        outlineRender = render;
        copy.SetName(object->Name() + "_outline");
        spdlog::info("{}", copy.Name());
    }
    spdlog::info("<경> 외곽선 생성 완료 <축>");
}
