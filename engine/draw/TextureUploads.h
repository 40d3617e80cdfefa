#pragma once

#include <unordered_map>

#include "engine/draw/SdlHandle.h"
#include "engine/draw/TextureObserver.h"

/// The copies of textures that one SDL renderer holds.
class TextureUploads final : public TextureObserver, public std::enable_shared_from_this<TextureUploads> {
public:
    explicit TextureUploads(SDL_Renderer* renderer) : renderer(renderer) {}

    /// One level of `texture`, brought up to date; null if there is nothing to draw.
    SDL_Texture* Get(Texture& texture, int level);

    void OnChanged(const Texture& texture, Region region) override;
    void OnDestroyed(const Texture& texture) override { uploads.erase(&texture); }

private:
    struct Upload {
        SdlHandle<SDL_Texture> copy;
        Region stale;
    };

    SDL_Renderer* renderer;
    std::unordered_map<const Texture*, std::array<Upload, Texture::Levels>> uploads;
};
