/*
 * Gives SDL objects a single owner that frees them with the matching SDL call, and helps to create
 * textures and convert regions for SDL.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/draw/Bitmap.h"

// Destroying a renderer also frees its textures, so texture handles must be released before their
// renderer's.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

inline SDL_Rect ToSdl(Region r) { return {r.min.x, r.min.y, r.Size().x, r.Size().y}; }

/// An empty texture of `Texel`s that is filtered and blended.
inline SdlHandle<SDL_Texture> CreateSdlTexture(SDL_Renderer* renderer, SDL_TextureAccess access, PixelSize size) {
    // The handle is null if SDL cannot create the texture.
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}
