#pragma once
// Helpers over scene objects and UI images.

#include <functional>
#include <span>
#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Tween.hpp"
#include "foundation/extensions/IntRange.hpp"

namespace engine {
class Graphic;
class Image;
}

namespace Quorlo::Common::Extensions {

struct GameObjectExtensions {
    // Sets every object active or inactive (null entries are skipped).
    static void SetActiveAll(std::span<engine::GameObject* const> objects, bool isActive);

    // The T component of the object, or a new one added to it.
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object) {
        if (T* found = object.GetComponent<T>()) {
            return *found;
        }
        return object.AddComponent<T>();
    }
    // The T component of the component's object, or a new one added to that object.
    template <class T>
    static T& GetOrAddComponent(engine::Component& component) {
        return GetOrAddComponent<T>(component.gameObject());
    }

    // Sets the image's colour to `from`, then tweens it to `to` over `duration` seconds
    // with the out-cubic ease. Works on every drawn UI element (plain and raw images).
    static engine::Tween Fade(engine::Graphic& image, engine::Color from, engine::Color to, float duration);
    // The same, calling `onComplete` (when given) at the end.
    static void Fade(engine::Graphic& image, engine::Color from, engine::Color to, float duration,
                     std::function<void()> onComplete);

    // Starts a download of the picture at `uri` (certificate checks on); when it arrives,
    // the image shows a sprite of the whole texture (pivot at the centre, 100 pixels per
    // unit). A failed download, bytes that are not a picture or an image destroyed
    // meanwhile leave everything unchanged.
    static void DownloadImage(engine::Image& image, const std::string& uri);
    static void Load(engine::Image& image, const std::string& uri) { DownloadImage(image, uri); }

    // Every integer from `from` to `to`, both included, counting up or down.
    static IntRange To(int from, int to) { return IntRange(from, to); }
};

}  // namespace Quorlo::Common::Extensions
