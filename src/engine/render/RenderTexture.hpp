#pragma once
// A texture a camera draws into. Its key names it wherever a sprite path goes (a raw image in
// the UI shows it); the window backend keeps an SDL target texture under that key, the
// headless one records the drawing under it.

#include <memory>
#include <string>

namespace engine {

class RenderTexture {
public:
    static constexpr const char* kKeyPrefix = "rendertexture:";

    RenderTexture(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Key() const { return key_; }

    static bool IsKey(const std::string& key) { return key.rfind(kKeyPrefix, 0) == 0; }

private:
    int width_;
    int height_;
    std::string key_;
};

}  // namespace engine
