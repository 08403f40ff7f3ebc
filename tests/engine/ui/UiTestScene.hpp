#pragma once
// A small UI scene for tests: a 400 x 300 screen and a root canvas at scale 1, so UI world
// coordinates are screen pixels with y up (screen y = 300 - world y).
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

namespace engine::testing {

constexpr float kScreenW = 400;
constexpr float kScreenH = 300;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        EventSystem::Reset();
        Canvas::SetScreenSize(static_cast<int>(kScreenW), static_cast<int>(kScreenH));
        auto& root = GameObject::Create("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    }
    void TearDown() override {
        Engine::ResetForTests();
        EventSystem::Reset();
        Localization::Clear();
    }

    // An element whose lower-left corner is at (x, y) of its parent, w x h in size.
    static RectTransform& Place(GameObject& go, float x, float y, float w, float h) {
        auto& rt = go.GetOrAddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = Vector2(0, 0);
        rt.pivot = Vector2(0, 0);
        rt.anchoredPosition = Vector2(x, y);
        rt.sizeDelta = Vector2(w, h);
        return rt;
    }
    GameObject& Element(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        auto& go = GameObject::Create(name, parent ? parent : &canvas->gameObject());
        Place(go, x, y, w, h);
        return go;
    }
    Image& ImageAt(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        return Element(name, parent, x, y, w, h).AddComponent<Image>();
    }

    // Screen input at a UI world point.
    static void Tap(float x, float y, int button = 0) {
        EventSystem::PointerDown(x, kScreenH - y, button);
        EventSystem::PointerUp(x, kScreenH - y, button);
    }
    static void Down(float x, float y) { EventSystem::PointerDown(x, kScreenH - y); }
    static void Move(float x, float y) { EventSystem::PointerMove(x, kScreenH - y); }
    static void Up(float x, float y) { EventSystem::PointerUp(x, kScreenH - y); }

    Canvas* canvas = nullptr;
};

}  // namespace engine::testing
