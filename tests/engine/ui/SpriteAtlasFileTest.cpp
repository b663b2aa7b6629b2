/*
 * Checks that a sprite atlas written to disk reads back the same, and that a stale, damaged or
 * missing file is refused with an error naming the file. The fixture paints a small atlas of the
 * default icons and gives each test its own directory. The refusal test takes the bytes of one
 * good file, damages a copy for each case, and reseals the checksum where a later check is the one
 * under test. The last test touches no file: it checks which builder inputs change the layout key.
 */
#include "engine/core/StateHash.hpp"
#include "engine/ui/DefaultIcons.hpp"
#include "engine/ui/SpriteAtlasBuilder.hpp"
#include "engine/ui/SpriteAtlasFile.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

namespace engine::ui {
namespace {

namespace fs = std::filesystem;

// The key the files are written with. Reading with kKey + 1 plays the part of a file made for
// something else.
constexpr std::uint64_t kKey = 0x1234abcd5678ef00ull;

// A file that can't be opened gives an empty vector, not an error.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Truncating matters for the shortened cases: no tail of the longer file may remain. The directory
// must already exist, since a stream doesn't create one.
void WriteBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file whose fields are wrong but whose checksum is right: only the field checks can refuse it.
void Reseal(std::vector<std::uint8_t>& bytes) {
    // The last 8 bytes hold the sum of everything before them. The data must be at least that
    // long, or the subtraction wraps round. It is copied with memcpy because that position need
    // not be aligned for a 64-bit value.
    StateHasher hasher;
    hasher.AddBytes(bytes.data(), bytes.size() - sizeof(std::uint64_t));
    const std::uint64_t sum = hasher.Value();
    std::memcpy(bytes.data() + bytes.size() - sizeof(sum), &sum, sizeof(sum));
}

class SpriteAtlasFileTest : public ::testing::Test {
  protected:
    SpriteAtlasFileTest() {
        // Process id and test name keep tests that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("pilfero-atlas-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left files behind.
        fs::remove_all(dir_);
        SpriteAtlasBuilder builder;
        AddDefaultIcons(builder, 32);
        atlas_ = builder.Build(256);
    }
    ~SpriteAtlasFileTest() override { fs::remove_all(dir_); }

    // Nothing in the fixture creates dir_ or "cache", so the writer has to make the missing
    // directories itself.
    fs::path File() const { return dir_ / "cache" / "icons.atlas"; }

    fs::path dir_;
    SpriteAtlas atlas_;
};

TEST_F(SpriteAtlasFileTest, ReadsBackTheSamePixelsAndSprites) {
    std::string error;
    ASSERT_TRUE(WriteSpriteAtlas(File(), atlas_, kKey, error)) << error;
    // The temporary name must be gone once the write has succeeded.
    EXPECT_FALSE(fs::exists(File().string() + ".partial"));
    const std::optional<SpriteAtlas> read = ReadSpriteAtlas(File(), kKey, error);
    ASSERT_TRUE(read) << error;

    ASSERT_NE(read->texture, nullptr);
    EXPECT_EQ(read->texture->width, atlas_.texture->width);
    EXPECT_EQ(read->texture->height, atlas_.texture->height);
    EXPECT_TRUE(read->texture->rgba == atlas_.texture->rgba);
    EXPECT_TRUE(read->texture->linearFilter);
    EXPECT_NE(read->texture->id, atlas_.texture->id);  // a texture of its own, not the written one
    ASSERT_EQ(read->sprites.size(), atlas_.sprites.size());
    for (std::size_t i = 0; i < atlas_.sprites.size(); ++i) {
        const Sprite& a = atlas_.sprites[i];
        const Sprite& b = read->sprites[i];
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.uv, a.uv) << a.name;
        EXPECT_EQ(b.size, a.size) << a.name;
        EXPECT_EQ(b.border, a.border) << a.name;
        EXPECT_EQ(b.texture, read->texture) << a.name;
    }
    EXPECT_TRUE(read->Find("rounded_rect")->HasBorder());
}

TEST_F(SpriteAtlasFileTest, RefusesFilesThatAreMissingStaleDamagedOrOutOfRange) {
    std::string error;
    ASSERT_TRUE(WriteSpriteAtlas(File(), atlas_, kKey, error)) << error;
    const std::vector<std::uint8_t> good = ReadBytes(File());
    // Offsets of the header: magic (8), key (8), width (4), height (4), sprite count (4), then the
    // first sprite's name length.
    constexpr std::size_t kWidthAt = 16, kCountAt = 24, kFirstNameAt = 28;

    // damage edits a copy of the good file, key is the one used for reading, and field is a word
    // the error must contain.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        std::uint64_t key;
        const char* field;
    };
    // The expected words also fix an order of checks: a wrong magic is reported although the
    // checksum no longer fits either, and a file cut short is reported by its checksum, not by its
    // missing pixels.
    const std::vector<Case> cases{
        {"painted by other code", [](auto&) {}, kKey + 1, "key"},
        {"one pixel changed", [](auto& b) { b[b.size() - 20] ^= 0x40; }, kKey, "checksum"},
        {"cut short", [](auto& b) { b.resize(b.size() - 100); }, kKey, "checksum"},
        {"empty", [](auto& b) { b.clear(); }, kKey, "magic"},
        {"another format", [](auto& b) { b[7] = '9'; }, kKey, "magic"},
        {"width 0 under a good checksum",
         [&](auto& b) {
             std::memset(b.data() + kWidthAt, 0, 4);
             Reseal(b);
         },
         kKey, "size"},
        {"too many sprites under a good checksum",
         [&](auto& b) {
             // This is 1048576 sprites, a count that must be refused even though the checksum
             // agrees with it.
             const std::uint32_t many = 1u << 20;
             std::memcpy(b.data() + kCountAt, &many, 4);
             Reseal(b);
         },
         kKey, "sprites"},
        {"an empty sprite name under a good checksum",
         [&](auto& b) {
             std::memset(b.data() + kFirstNameAt, 0, 4);
             Reseal(b);
         },
         kKey, "name"},
        {"pixels missing under a good checksum",
         [&](auto& b) {
             // Removes 64 bytes, which is 16 RGBA pixels, from just before the checksum. The final
             // 8 bytes stay in place for Reseal to overwrite.
             b.erase(b.end() - 8 - 64, b.end() - 8);
             Reseal(b);
         },
         kKey, "pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good bytes, so damage doesn't add up from one case to the
        // next.
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        WriteBytes(File(), bytes);
        // Cleared so that the message of the case before can't satisfy the checks below.
        error.clear();
        EXPECT_FALSE(ReadSpriteAtlas(File(), c.key, error));
        EXPECT_NE(error.find(File().string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }

    fs::remove(File());
    error.clear();
    EXPECT_FALSE(ReadSpriteAtlas(File(), kKey, error));
    EXPECT_NE(error.find(File().string()), std::string::npos) << error;
}

TEST_F(SpriteAtlasFileTest, LayoutKeyFollowsNamesSizesBordersAndPacking) {
    // The key is asked for without building, and the paint functions are null, so only names,
    // sizes, borders and width can tell two keys apart.
    const auto key = [](const std::function<void(SpriteAtlasBuilder&)>& add, int width = 1024) {
        SpriteAtlasBuilder builder;
        add(builder);
        return builder.LayoutKey(width);
    };
    const auto dot = [](SpriteAtlasBuilder& b) { b.Add("dot", 8, 8, nullptr); };
    EXPECT_EQ(key(dot), key(dot));
    EXPECT_NE(key(dot), key([](SpriteAtlasBuilder& b) { b.Add("spot", 8, 8, nullptr); }));
    EXPECT_NE(key(dot), key([](SpriteAtlasBuilder& b) { b.Add("dot", 8, 9, nullptr); }));
    EXPECT_NE(key(dot), key([](SpriteAtlasBuilder& b) { b.Add("dot", 8, 8, nullptr, glm::vec4(2.0f)); }));
    // The same single sprite packed at width 1024 and at 512 needs two keys.
    EXPECT_NE(key(dot), key(dot, 512));
}

}  // namespace
}  // namespace engine::ui
