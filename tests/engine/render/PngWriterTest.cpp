/*
 * Encodes small RGBA images to PNG, decodes them again with SDL_image and expects the same bytes
 * back. That checks the writer against an independent reader, while one test also pins the exact
 * header and trailer bytes. Encode works on tightly packed pixels in memory, and WriteFile takes a
 * row stride and a path.
 */
#include "engine/render/PngWriter.hpp"

#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::png {
namespace {

// Takes ownership of `decoded` and frees it. A null surface gives an empty vector, so a failed
// decode shows up as a pixel mismatch in the caller.
std::vector<uint8_t> DecodeRgba(SDL_Surface* decoded) {
    std::vector<uint8_t> out;
    if (decoded == nullptr) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each row starts at a multiple of the pitch and just w * 4 bytes
        // are copied from it.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

TEST(PngWriter, ATwoPixelImageHasTheRgbaHeaderAndDecodesBack) {
    const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string png = Encode(2, 1, pixels);
    // Signature, then IHDR: 2 x 1, 8 bits, colour type 6 (RGBA), no interlace, with its CRC.
    const std::string header(
        "\x89PNG\r\n\x1a\n"
        "\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00\x00\x00\xf4\x22\x7f\x8a",
        8 + 25);
    EXPECT_EQ(png.substr(0, header.size()), header);
    // The closing chunk is 12 bytes: a zero length, the type and its CRC. The explicit count is
    // needed because the literal starts with NUL bytes.
    EXPECT_EQ(png.substr(png.size() - 12), std::string("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12));
    EXPECT_EQ(DecodeRgba(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1)), pixels);
}

TEST(PngWriter, AFlatImageIsCompressed) {
    const std::vector<uint8_t> pixels(256 * 256 * 4, 200);
    const std::string png = Encode(256, 256, pixels);
    // 256 * 256 * 4 is 262144 bytes, so the file has to stay under 13107.
    EXPECT_LT(png.size(), pixels.size() / 20);
    EXPECT_EQ(DecodeRgba(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1)), pixels);
}

TEST(PngWriter, PixelsThatDoNotMatchTheSizeAreRefused) {
    // A 2 x 2 image needs 16 bytes, and 12 hold just three pixels.
    EXPECT_THROW(Encode(2, 2, std::vector<uint8_t>(12)), std::invalid_argument);
    EXPECT_THROW(Encode(0, 1, {}), std::invalid_argument);
}

TEST(PngWriter, AFileOfRowsWithPaddingReadsBackWithoutIt) {
    // Rows of 3 pixels stored 16 bytes apart: the 4 bytes after each row are not pixels.
    const std::vector<uint8_t> padded = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 0, 0, 0, 0,
                                         1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0};
    const auto path = std::filesystem::temp_directory_path() /
                      ("zelk-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".png");
    ASSERT_TRUE(WriteFile(path.string(), 3, 2, padded.data(), 16)) << SDL_GetError();
    const std::vector<uint8_t> expected = {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(DecodeRgba(IMG_Load(path.string().c_str())), expected);
    std::filesystem::remove(path);
    // A path that cannot be opened is reported by the return value, unlike the exceptions Encode
    // throws for bad sizes.
    EXPECT_FALSE(WriteFile("/nonexistent-folder/x.png", 3, 2, padded.data(), 16));
}

}  // namespace
}  // namespace engine::png
