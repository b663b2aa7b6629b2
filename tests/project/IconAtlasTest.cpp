/*
 * Checks that loading the icon atlas gives the same sprites and pixels as painting it directly,
 * whether the cache is absent, valid, stale, damaged or unwritable. Each test loads from its own
 * temporary data folder and compares the result with a freshly painted atlas through one shared
 * helper. A log capture opened just before the loads tells a normal start, which must stay quiet,
 * from a rejected or unwritable cache, which must warn.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/ui/SpriteAtlasFile.hpp"
#include "project/IconAtlas.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace Corvane::Project {
namespace {

namespace fs = std::filesystem;

class IconAtlasTest : public ::testing::Test {
  protected:
    IconAtlasTest() {
        dataDir_ =
            fs::temp_directory_path() / ("pilfero-icons-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The process id and test name keep parallel runs apart, but ids are reused, so a folder
        // left by an earlier run is cleared first. Without this, a first start could find a cache.
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
    }
    ~IconAtlasTest() override { fs::remove_all(dataDir_); }

    static void ExpectSameAtlas(const engine::ui::SpriteAtlas& a, const engine::ui::SpriteAtlas& b) {
        ASSERT_NE(a.texture, nullptr);
        ASSERT_NE(b.texture, nullptr);
        EXPECT_EQ(a.texture->width, b.texture->width);
        EXPECT_EQ(a.texture->height, b.texture->height);
        // Compared with == inside EXPECT_TRUE, so a mismatch prints the short message instead of
        // both pixel buffers.
        EXPECT_TRUE(a.texture->rgba == b.texture->rgba) << "the pixels differ";
        // Must stop here on a mismatch: the loop indexes both lists by the size of the first.
        ASSERT_EQ(a.sprites.size(), b.sprites.size());
        for (std::size_t i = 0; i < a.sprites.size(); ++i) {
            EXPECT_EQ(a.sprites[i].name, b.sprites[i].name);
            EXPECT_EQ(a.sprites[i].uv, b.sprites[i].uv) << a.sprites[i].name;
        }
    }

    fs::path dataDir_;
};

TEST_F(IconAtlasTest, FirstStartPaintsAndCachesTheNextReadsTheSamePixels) {
    const engine::ui::SpriteAtlas painted = PaintIconAtlas();
    const fs::path cache = IconAtlasCachePath(dataDir_);
    engine::log::ScopedLogCapture capture;

    ExpectSameAtlas(LoadIconAtlas(dataDir_), painted);
    ASSERT_TRUE(fs::exists(cache));
    // A hit reads the file and leaves it alone.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    // Dated a day back so that a rewrite would show as a changed time, even one made within the
    // same clock tick.
    fs::last_write_time(cache, old);
    ExpectSameAtlas(LoadIconAtlas(dataDir_), painted);
    EXPECT_EQ(fs::last_write_time(cache), old);
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 0u);
}

TEST_F(IconAtlasTest, StaleOrDamagedCacheIsPaintedAnewAndReplaced) {
    const engine::ui::SpriteAtlas painted = PaintIconAtlas();
    const fs::path cache = IconAtlasCachePath(dataDir_);
    std::string error;

    struct Case {
        const char* what;
        const char* field;
        std::function<void()> spoil;
    };
    // Each entry leaves a file with one defect and names the word its warning must contain. The
    // first flips the key's lowest bit, so the key differs whatever its value; the second keeps
    // the key right and drops a sprite.
    const std::vector<Case> cases{
        {"painted by other code", "key",
         [&] { ASSERT_TRUE(engine::ui::WriteSpriteAtlas(cache, painted, IconAtlasKey() ^ 1, error)); }},
        {"another set of icons under this key", "sprites",
         [&] {
             engine::ui::SpriteAtlas fewer = painted;
             fewer.sprites.pop_back();
             ASSERT_TRUE(engine::ui::WriteSpriteAtlas(cache, fewer, IconAtlasKey(), error));
         }},
        {"a damaged byte", "checksum",
         [&] {
             ASSERT_TRUE(engine::ui::WriteSpriteAtlas(cache, painted, IconAtlasKey(), error));
             // Opening for both reading and writing keeps the existing contents; output mode alone
             // would truncate the file.
             std::fstream file(cache, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(200);
             file.put('\x7f');
         }},
        {"cut short", "checksum",
         [&] {
             ASSERT_TRUE(engine::ui::WriteSpriteAtlas(cache, painted, IconAtlasKey(), error));
             fs::resize_file(cache, fs::file_size(cache) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Opened after the spoiling, so it holds only what the load and the reread log for this
        // case.
        engine::log::ScopedLogCapture capture;
        ExpectSameAtlas(LoadIconAtlas(dataDir_), painted);
        EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, cache.string()));
        EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, c.field));
        // Replaced by this build's atlas: the next start reads it.
        const auto reread = engine::ui::ReadSpriteAtlas(cache, IconAtlasKey(), error);
        ASSERT_TRUE(reread) << error;
        ExpectSameAtlas(*reread, painted);
    }
}

TEST_F(IconAtlasTest, UnwritableCacheStillGivesThePaintedAtlas) {
    // A file where the cache folder should be: nothing can be written below it.
    std::ofstream(dataDir_ / "cache") << "not a folder";
    engine::log::ScopedLogCapture capture;
    ExpectSameAtlas(LoadIconAtlas(dataDir_), PaintIconAtlas());
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1u);
}

}  // namespace
}  // namespace Corvane::Project
