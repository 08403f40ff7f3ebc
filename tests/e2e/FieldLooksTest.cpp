// The field's other members as a person sees them: the real zelk in a window (under Xvfb)
// against zelk-peer. After the sign-in the screenshot shows a monster, the NPC and the field
// item, each found by the colours only its model or icon is drawn in.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "PeerRun.hpp"

namespace e2e {
namespace {

using Colour = std::array<int, 3>;

class FieldLooks : public StartupRoad {
protected:
    // The pixels of the screenshot within 12 of `colour` in every channel.
    static int Count(SDL_Surface* image, const Colour& colour) {
        int n = 0;
        for (int y = 0; y < image->h; ++y) {
            const auto* row = static_cast<const uint8_t*>(image->pixels) + y * image->pitch;
            for (int x = 0; x < image->w; ++x) {
                const uint8_t* p = row + x * 4;
                if (std::abs(p[0] - colour[0]) <= 12 && std::abs(p[1] - colour[1]) <= 12 && std::abs(p[2] - colour[2]) <= 12) ++n;
            }
        }
        return n;
    }
};

TEST_F(FieldLooks, TheWindowShowsAMonsterTheNpcAndTheFieldItem) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    StartPeer();
    const fs::path shot = folder_ / "field.png";
    const std::string script = kGuestSignIn + "wait-for PlayScene 20\nwait 3\nscreenshot " + shot.string() + "\nquit\n";
    ASSERT_EQ(RunClient(script, {"--window"}), 0) << Diagnostics();

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    // The plum body of a mud pup (zelk-peer has one sleeping beside the player's start).
    EXPECT_GT(Count(image, {158, 77, 133}), 100) << "no monster model in view";
    // The baker's blue coat and her face.
    EXPECT_GT(Count(image, {51, 115, 217}), 100) << "no NPC model in view";
    EXPECT_GT(Count(image, {255, 209, 168}), 60) << "no NPC face in view";
    // The biscuit icon of the field item.
    EXPECT_GT(Count(image, {235, 185, 90}), 60) << "no item icon in view";
    SDL_FreeSurface(image);
}

}  // namespace
}  // namespace e2e
