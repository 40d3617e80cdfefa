/*
 * Hands out SDL copies of texture levels, made and updated only when asked for. OnChanged merely
 * widens each level's stale region, and the next Get for that level uploads it in one go.
 */
#include "engine/draw/TextureUploads.h"

SDL_Texture* TextureUploads::Get(Texture& texture, int level) {
    const auto [entry, isNew] = uploads.try_emplace(&texture);
    if (isNew) texture.AddObserver(weak_from_this());
    Upload& upload = entry->second[level];
    if (upload.copy && upload.stale.Empty()) return upload.copy.get();

    const Bitmap* bitmap = texture.Level(level);
    if (!bitmap) return nullptr;
    // A new copy counts as wholly stale, so the first upload fills it.
    if (!upload.copy) upload = {CreateSdlTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap->size), {{}, bitmap->size}};
    if (!upload.copy) return nullptr;
    const SDL_Rect area = ToSdl(upload.stale);
    SDL_UpdateTexture(upload.copy.get(), &area, &bitmap->At(area.x, area.y), bitmap->Pitch());
    upload.stale = {};
    texture.ReleaseTexels();
    return upload.copy.get();
}

void TextureUploads::OnChanged(const Texture& texture, Region region) {
    for (Upload& upload : uploads.at(&texture)) {
        upload.stale = upload.stale.Including(region);
        region = region.Halved();
    }
}
