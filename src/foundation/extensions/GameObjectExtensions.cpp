/*
 * Switches objects on or off, fades UI graphics and fills images from the web. The fade with a
 * callback builds on the one that returns the tween, and the download finishes later in a callback
 * that has to find its image again.
 */
#include "foundation/extensions/GameObjectExtensions.hpp"

#include <spdlog/spdlog.h>

#include "engine/Handle.hpp"
#include "engine/http/WebRequest.hpp"
#include "engine/sprites/RuntimeSprites.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace Quorlo::Common::Extensions {

void GameObjectExtensions::SetActiveAll(std::span<engine::GameObject* const> objects, bool isActive) {
    for (engine::GameObject* object : objects) {
        if (object != nullptr) {
            object->SetActive(isActive);
        }
    }
}

engine::Tween GameObjectExtensions::Fade(engine::Graphic& image, engine::Color from, engine::Color to, float duration) {
    // Applied at once, so the graphic shows the start colour even before the tween runs.
    image.color = from;
    return engine::ColorTo(image, to, duration).SetEase(engine::Ease::OutCubic);
}

void GameObjectExtensions::Fade(engine::Graphic& image, engine::Color from, engine::Color to, float duration,
                                std::function<void()> onComplete) {
    engine::Tween tween = Fade(image, from, to, duration);
    // An empty std::function would throw when called, so it is not registered.
    if (onComplete) {
        tween.OnComplete(std::move(onComplete));
    }
    tween.Play();
}

void GameObjectExtensions::DownloadImage(engine::Image& image, const std::string& uri) {
    // The answer may come after the image is destroyed; the handle then yields null, where a
    // captured pointer or reference would dangle.
    engine::Handle<engine::Image> target = &image;
    engine::http::WebRequest::GetAsync(uri, [target](engine::http::WebResponse response) {
        engine::Image* image = target.Get();
        if (image == nullptr) {
            return;
        }
        if (!response.error.empty() || response.responseCode != 200) {
            spdlog::warn("image download failed (status {}): {}", response.responseCode, response.error);
            return;
        }
        const auto sprite = engine::RuntimeSprites::Create(response.body);
        if (!sprite) {
            spdlog::warn("the downloaded image could not be decoded");
            return;
        }
        image->sprite = sprite->key;
    });
}

}  // namespace Quorlo::Common::Extensions
