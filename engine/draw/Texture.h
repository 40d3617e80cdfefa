#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/Bitmap.h"

class TextureObserver;

/// A picture, with its top row first.
class Texture {
public:
    /// Level 0 is the picture itself; each further level is half the size of the one before, rounded up.
    static constexpr int Levels = 4;

    /// The file is decoded only when its texels are needed.
    Texture(std::filesystem::path file, PixelSize size);
    Texture(PixelSize size, std::vector<Texel> texels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    PixelSize Size() const { return size; }
    /// Throws ResourceError if the file cannot be decoded.
    std::span<Texel> Texels();
    /// Notes that the texels from `min` up to but not including `max` were written; a frame's notes make one upload.
    void MarkChanged(glm::ivec2 min, glm::ivec2 max);

    /// Made on first use. Null if there is nothing to draw; a file that cannot be decoded is logged once.
    const Bitmap* Level(int level);
    /// Frees the texels if they can be read from the file again.
    void ReleaseTexels();
    void AddObserver(std::weak_ptr<TextureObserver> observer);
    /// Differs from that of every other texture, and from this one's before its last change.
    std::uint64_t Version() const { return version; }

private:
    void Decode();
    static std::uint64_t NewVersion();

    std::filesystem::path file;
    PixelSize size;
    std::array<Bitmap, Levels> levels;
    bool keepTexels = false;
    bool unreadable = false;
    std::vector<std::weak_ptr<TextureObserver>> observers;
    std::uint64_t version = NewVersion();
};
