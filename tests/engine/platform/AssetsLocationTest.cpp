/*
 * Builds throwaway folder trees under the system's temporary directory and checks which candidate
 * FindAssetsDirectory picks in each, then checks BinaryDirectory against the running test
 * executable. A LocationCase holds the folders to make and the path expected; the parameterized
 * test makes them, searches from `usr/bin` and removes the tree again.
 */
#include "engine/platform/AssetsLocation.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

struct LocationCase {
    const char* name;
    std::vector<const char*> folders;  // made under the root
    const char* expected;              // relative to the root; "" for the working folder's assets
};

class AssetsLocationTest : public ::testing::TestWithParam<LocationCase> {};

TEST_P(AssetsLocationTest, FindsTheFirstCandidateBesideTheBinary) {
    const fs::path root =
        fs::temp_directory_path() / ("pilfero-assets-location-" + std::string(GetParam().name));
    // A run that was cut short may have left its tree here, and a leftover folder would change
    // which candidate is found.
    fs::remove_all(root);
    fs::create_directories(root / "usr/bin");
    for (const char* folder : GetParam().folders) fs::create_directories(root / folder);
    // A file where a folder is looked for is no assets folder.
    std::ofstream(root / "usr/bin/notes") << "x";
    const fs::path found =
        FindAssetsDirectory(root / "usr/bin", {"../share/pilfero/assets", "assets", "notes"});
    // With no match the bare relative `assets` comes back, not joined to the root. Otherwise the
    // result must be normalized: `usr/bin/../share/pilfero/assets` has to come out as
    // `usr/share/pilfero/assets`.
    if (*GetParam().expected == '\0')
        EXPECT_EQ(found, fs::path("assets"));
    else
        EXPECT_EQ(found, (root / GetParam().expected).lexically_normal());
    fs::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetsLocationTest,
    ::testing::Values(LocationCase{"installed", {"usr/share/pilfero/assets"}, "usr/share/pilfero/assets"},
                      LocationCase{"buildTree", {"usr/bin/assets"}, "usr/bin/assets"},
                      LocationCase{"installedFirst",
                                   {"usr/bin/assets", "usr/share/pilfero/assets"},
                                   "usr/share/pilfero/assets"},
                      LocationCase{"none", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetsLocationTest, TheBinaryDirectoryIsWhereThisTestRuns) {
    const fs::path dir = BinaryDirectory();
    ASSERT_FALSE(dir.empty());
    // Tied to the file name of the test executable, so renaming that target means changing it
    // here.
    EXPECT_TRUE(fs::exists(dir / "engine_platform_tests")) << dir;
}

}  // namespace
}  // namespace engine::test
