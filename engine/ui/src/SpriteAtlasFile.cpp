/*
 * Stores a built sprite atlas as one binary file and loads it back, so that it need not be painted
 * again. Encoding and decoding work on bytes in memory, while WriteSpriteAtlas and ReadSpriteAtlas
 * add the file handling around them. The caller's key is stored in the header, and a file with a
 * different key is refused as stale. Failures are reported by an empty result or false together
 * with a text in `error`. Field order must stay the same in the encoder and the decoder; a change
 * to it calls for a new magic.
 */
#include "engine/ui/SpriteAtlasFile.hpp"

#include "engine/core/StateHash.hpp"
#include "engine/ui/TextureSources.hpp"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

namespace engine::ui {

namespace {

// Version 1: magic, key, width, height, sprite count, the sprites (name length, name, uv, size,
// border as floats), the pixels, then the checksum of everything before it. Numbers are written
// in the machine's byte order: the file is a cache of this machine's build, not an exchange format.
constexpr std::array<char, 8> kMagic{'P', 'L', 'F', 'A', 'T', 'L', 'S', '1'};
// These limits are checked both when encoding and when decoding, and they also bound the file size
// that is accepted.
constexpr std::uint32_t kMaxSide = 8192;
constexpr std::uint32_t kMaxSprites = 4096;
constexpr std::uint32_t kMaxNameLength = 256;
// Four for uv, two for size and four for border, in that order.
constexpr std::size_t kFloatsPerSprite = 10;

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
    StateHasher hasher;
    hasher.AddBytes(bytes.data(), bytes.size());
    return hasher.Value();
}

// Appends raw bytes to a growing buffer. Put copies the object's memory as it is, so it suits
// plain numbers; strings and arrays go through PutBytes.
class Writer {
  public:
    template <typename T>
    void Put(const T& value) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        data_.insert(data_.end(), bytes, bytes + sizeof(T));
    }
    void PutBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        data_.insert(data_.end(), bytes, bytes + size);
    }
    std::vector<std::uint8_t>& Data() { return data_; }

  private:
    std::vector<std::uint8_t> data_;
};

// Walks over bytes it does not own, which must outlive it. Each read checks the remaining length
// first and on failure moves nothing, so at_ never passes the end and the subtractions cannot
// wrap.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    template <typename T>
    bool Get(T& value) {
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool GetBytes(void* out, std::size_t size) {
        if (bytes_.size() - at_ < size) return false;
        std::memcpy(out, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    std::size_t Left() const { return bytes_.size() - at_; }

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeSpriteAtlas(const SpriteAtlas& atlas, std::uint64_t key,
                                                           const std::string& name, std::string& error) {
    const TextureSource* texture = atlas.texture.get();
    // The signs are tested before the casts, since a negative side would turn into a huge unsigned
    // one. The pixel buffer must match the sides exactly: a 4 x 2 texture needs 4 * 2 * 4 = 32
    // bytes.
    if (texture == nullptr || texture->width <= 0 || texture->height <= 0 ||
        static_cast<std::uint32_t>(texture->width) > kMaxSide ||
        static_cast<std::uint32_t>(texture->height) > kMaxSide ||
        texture->rgba.size() !=
            static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) * 4 ||
        atlas.sprites.size() > kMaxSprites) {
        error = name + ": the atlas has no texture, or its size or sprite count is out of range";
        return std::nullopt;
    }
    Writer out;
    out.PutBytes(kMagic.data(), kMagic.size());
    out.Put(key);
    out.Put(static_cast<std::uint32_t>(texture->width));
    out.Put(static_cast<std::uint32_t>(texture->height));
    out.Put(static_cast<std::uint32_t>(atlas.sprites.size()));
    for (const Sprite& sprite : atlas.sprites) {
        // The file holds a single block of pixels, so a sprite that points to another texture
        // could not be restored.
        if (sprite.name.empty() || sprite.name.size() > kMaxNameLength || sprite.texture.get() != texture) {
            error = name + ": sprite '" + sprite.name + "' has no name, too long a name or another texture";
            return std::nullopt;
        }
        out.Put(static_cast<std::uint32_t>(sprite.name.size()));
        out.PutBytes(sprite.name.data(), sprite.name.size());
        const std::array<float, kFloatsPerSprite> values{
            sprite.uv.x,   sprite.uv.y,     sprite.uv.z,     sprite.uv.w,     sprite.size.x,
            sprite.size.y, sprite.border.x, sprite.border.y, sprite.border.z, sprite.border.w};
        out.PutBytes(values.data(), sizeof(values));
    }
    out.PutBytes(texture->rgba.data(), texture->rgba.size());
    // The checksum is computed before Put appends it, so it covers everything but itself.
    out.Put(Checksum(out.Data()));
    // Data returns a reference, so without the move the whole buffer would be copied.
    return std::move(out.Data());
}

// Writes to a neighbouring file and renames it over the target once complete, so a failed write
// leaves an earlier atlas in place.
bool WriteSpriteAtlas(const std::filesystem::path& file, const SpriteAtlas& atlas, std::uint64_t key,
                      std::string& error) {
    const std::optional<std::vector<std::uint8_t>> bytes =
        EncodeSpriteAtlas(atlas, key, file.string(), error);
    if (!bytes) return false;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = file.parent_path().string() + ": the folder cannot be made: " + ec.message();
        return false;
    }
    std::filesystem::path partial = file;
    partial += ".partial";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes->data()),
                     static_cast<std::streamsize>(bytes->size()));
        // Closing flushes what is still buffered, so an error such as a full disk shows in the
        // check that follows.
        stream.close();
        if (!stream) {
            std::filesystem::remove(partial, ec);
            error = partial.string() + ": cannot be written";
            return false;
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // A separate code keeps the reason of the failed rename in ec for the message below.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        error = file.string() + ": cannot be replaced: " + ec.message();
        return false;
    }
    return true;
}

std::optional<SpriteAtlas> ReadSpriteAtlas(const std::filesystem::path& file, std::uint64_t key,
                                           std::string& error) {
    const std::string name = file.string();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = name + ": cannot be read: " + ec.message();
        return std::nullopt;
    }
    // An upper bound, not the exact size: pixels take at most 8192 * 8192 * 4 bytes, a sprite
    // record 4 + 256 + 40 = 300 of the 320 allowed, and header and checksum 36 of the last 64. It
    // is checked before the buffer is allocated.
    constexpr std::uintmax_t kMaxBytes =
        std::uintmax_t{kMaxSide} * kMaxSide * 4 + std::uintmax_t{kMaxSprites} * (kMaxNameLength + 64) + 64;
    if (size > kMaxBytes) {
        error = fmt::format("{}: {} bytes is more than an atlas can hold", name, size);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    {
        std::ifstream stream(file, std::ios::binary);
        stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A file that became shorter after its size was taken fails here, because the read hits
        // the end early.
        if (!stream) {
            error = name + ": cannot be read";
            return std::nullopt;
        }
    }

    return DecodeSpriteAtlas(bytes, key, name, error);
}

// Checks go from the whole to the parts: magic, checksum, key, sizes, then each sprite. The pixels
// are copied last, when the count of bytes left is known to match.
std::optional<SpriteAtlas> DecodeSpriteAtlas(std::span<const std::uint8_t> bytes, std::uint64_t key,
                                             const std::string& name, std::string& error) {
    Reader in(bytes);
    std::array<char, 8> magic{};
    if (!in.GetBytes(magic.data(), magic.size()) || magic != kMagic) {
        error = name + ": magic: not a sprite atlas file of this version";
        return std::nullopt;
    }
    // The checksum first: a damaged file must not be taken apart field by field.
    std::uint64_t stored = 0;
    // Guards the subtraction below: at least 16 bytes are needed for the magic and the checksum.
    if (bytes.size() < kMagic.size() + sizeof(stored)) {
        error = name + ": checksum: the file is cut short";
        return std::nullopt;
    }
    std::memcpy(&stored, bytes.data() + bytes.size() - sizeof(stored), sizeof(stored));
    const std::span<const std::uint8_t> content(bytes.data(), bytes.size() - sizeof(stored));
    if (Checksum(content) != stored) {
        error = name + ": checksum: the file is damaged or cut short";
        return std::nullopt;
    }
    Reader body(content);
    // Steps over the magic, which was compared above; the length check ensures that it is there.
    body.GetBytes(magic.data(), magic.size());

    std::uint64_t fileKey = 0;
    std::uint32_t width = 0, height = 0, count = 0;
    if (!body.Get(fileKey) || !body.Get(width) || !body.Get(height) || !body.Get(count)) {
        error = name + ": header: cut short";
        return std::nullopt;
    }
    if (fileKey != key) {
        error = fmt::format(
            "{}: key: {:#018x} was painted by other code or another layout than this "
            "build's ({:#018x})",
            name, fileKey, key);
        return std::nullopt;
    }
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        error = fmt::format("{}: size: {} x {} is outside 1..{}", name, width, height, kMaxSide);
        return std::nullopt;
    }
    if (count > kMaxSprites) {
        error = fmt::format("{}: sprites: {} is more than {}", name, count, kMaxSprites);
        return std::nullopt;
    }

    // Nothing is made for pixels the file does not hold.
    const std::size_t pixelBytes = std::size_t{width} * height * 4;
    // Only a lower bound at this point, since the sprite records still lie ahead of the pixels.
    // The exact comparison follows after the loop.
    if (body.Left() < pixelBytes) {
        error = fmt::format("{}: pixels: {} bytes left where {} x {} needs {}", name, body.Left(), width,
                            height, pixelBytes);
        return std::nullopt;
    }
    SpriteAtlas atlas;
    atlas.texture = MakeTexture(static_cast<int>(width), static_cast<int>(height));
    atlas.sprites.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t length = 0;
        // The length is checked against the bytes left before the name is resized, so the read
        // below cannot fall short.
        if (!body.Get(length) || length == 0 || length > kMaxNameLength || body.Left() < length) {
            error = fmt::format("{}: sprite {}: name: missing or longer than {}", name, i, kMaxNameLength);
            return std::nullopt;
        }
        Sprite sprite;
        sprite.name.resize(length);
        body.GetBytes(sprite.name.data(), length);
        std::array<float, kFloatsPerSprite> v{};
        if (!body.GetBytes(v.data(), sizeof(v))) {
            error = fmt::format("{}: sprite '{}': cut short", name, sprite.name);
            return std::nullopt;
        }
        // An infinite or NaN size would pass the test for negative sizes below, so such numbers
        // are turned away first.
        for (float f : v) {
            if (!std::isfinite(f)) {
                error = fmt::format("{}: sprite '{}': a number is not finite", name, sprite.name);
                return std::nullopt;
            }
        }
        sprite.uv = {v[0], v[1], v[2], v[3]};
        sprite.size = {v[4], v[5]};
        sprite.border = {v[6], v[7], v[8], v[9]};
        // Requires 0 <= u0 <= u1 <= 1 and the same for v; equal edges are allowed.
        const bool uvInside = sprite.uv.x >= 0.0f && sprite.uv.y >= 0.0f && sprite.uv.z <= 1.0f &&
                              sprite.uv.w <= 1.0f && sprite.uv.x <= sprite.uv.z && sprite.uv.y <= sprite.uv.w;
        if (!uvInside || sprite.size.x < 0.0f || sprite.size.y < 0.0f) {
            error = fmt::format("{}: sprite '{}': uv or size: outside the texture", name, sprite.name);
            return std::nullopt;
        }
        sprite.texture = atlas.texture;
        atlas.sprites.push_back(std::move(sprite));
    }
    // Any surplus or shortage means the records and the header disagree, so leftover bytes are
    // refused too.
    if (body.Left() != atlas.texture->rgba.size()) {
        error = fmt::format("{}: pixels: {} bytes where {} x {} needs {}", name, body.Left(), width, height,
                            atlas.texture->rgba.size());
        return std::nullopt;
    }
    body.GetBytes(atlas.texture->rgba.data(), atlas.texture->rgba.size());
    return atlas;
}

}  // namespace engine::ui
