#include "engine/render/BackendHost.hpp"

#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/Time.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Input.hpp"
#include "engine/ui/UiRenderer.hpp"
#include "engine/ui/WorldCanvas.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/WorldRenderer.hpp"
#include "engine/world/Touches.hpp"

namespace engine {

BackendHost::BackendHost(IBackend& backend) : backend_(backend) {
    AudioOutput::Set(&backend_.Audio());
    Canvas::SetScreenSize(backend_.Width(), backend_.Height());
    input_ = Engine::OnBeginFrame().Add([this] { PumpInput(); });
    render_ = Engine::OnRender().Add([this] { Render(); });
    // Objects destroyed this frame are still drawn this frame, so the caches are emptied at the
    // start of a later frame's drawing, when nothing but live objects asks for images.
    Resources::SetAssetUnloader([this] {
        unloadRequested_ = true;
        unloadRequestFrame_ = Time::FrameCount();
    });
}

BackendHost::~BackendHost() {
    input_.Dispose();
    render_.Dispose();
    Resources::SetAssetUnloader(nullptr);
    if (&AudioOutput::Current() == &backend_.Audio()) AudioOutput::Set(nullptr);
}

void BackendHost::PumpInput() {
    Input::BeginFrame();
    Touches::BeginFrame();
    Canvas::SetScreenSize(backend_.Width(), backend_.Height());
    Camera::SetScreenSize(backend_.Width(), backend_.Height());
    for (const auto& event : backend_.PollEvents()) {
        Touches::Feed(event, backend_.Height());
        if (event.kind == InputEvent::Kind::Quit) {
            Engine::Quit();
            continue;
        }
        EventSystem::Process(event);
    }
}

void BackendHost::Render() {
    if (unloadRequested_ && Time::FrameCount() > unloadRequestFrame_) {
        unloadRequested_ = false;
        backend_.Surface().ReleaseCachedImages();
    }
    UiRenderer::Draw(backend_.Surface(), Rgba{0, 0, 0, 1}, [](IDrawSurface& surface) {
        WorldRenderer::Draw(surface);
        WorldCanvas::DrawAll(surface);
    });
    backend_.Present();
}

}  // namespace engine
