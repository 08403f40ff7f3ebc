/*
 * Encodes RGBA pixels as PNG, into a string or a file. Both ways wrap the caller's pixels in an
 * SDL surface without copying them, so the pixels must stay alive during the call. For memory
 * output, Encode builds a custom SDL stream whose callbacks reach the result string through the
 * stream's user data pointer.
 */
#include "engine/render/PngWriter.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace engine::png {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A surface over the caller's pixels (not copied, not freed with the surface).
SurfacePtr Wrap(int width, int height, const void* rgba, int pitch) {
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness. The const_cast is there
    // because SDL takes a mutable pointer; saving just reads the pixels.
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgba), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
}

// A write-only stream that appends to a string.
size_t AppendToString(SDL_RWops* context, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(context->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes.
    return count;
}

Sint64 StringSize(SDL_RWops* context) { return static_cast<Sint64>(static_cast<std::string*>(context->hidden.unknown.data1)->size()); }

Sint64 StringSeek(SDL_RWops* context, Sint64 offset, int whence) {
    // Only asking where the stream stands is answered: the writer appends.
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return StringSize(context);
    // SDL_SetError returns -1, which is also the failure value of a seek.
    return SDL_SetError("the PNG stream only appends");
}

size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

int CloseStream(SDL_RWops* context) {
    // Frees the stream alone; the string belongs to Encode.
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

std::string Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    // The factors are widened before multiplying, so large sizes don't overflow int. A 2 by 3
    // image needs exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        throw std::invalid_argument("the pixels do not match the image size");
    }
    SurfacePtr surface = Wrap(width, height, rgba.data(), width * 4);
    if (!surface) throw std::runtime_error(std::string("the image cannot be encoded: ") + SDL_GetError());
    std::string out;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) throw std::runtime_error(std::string("the image cannot be encoded: ") + SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = &StringSize;
    stream->seek = &StringSeek;
    stream->read = &NoRead;
    stream->write = &AppendToString;
    stream->close = &CloseStream;
    // The final 1 hands the stream over to the library, which closes it through CloseStream, so it
    // must not be freed again here.
    if (IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        throw std::runtime_error(std::string("the image cannot be encoded: ") + SDL_GetError());
    }
    return out;
}

// Nothing checks the buffer here: the caller must supply `height` rows of `pitch` bytes.
bool WriteFile(const std::string& path, int width, int height, const void* rgba, int pitch) {
    SurfacePtr surface = Wrap(width, height, rgba, pitch);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine::png
