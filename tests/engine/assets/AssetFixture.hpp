/*
 * Gives each test its own randomly named temporary folder, a registry filled by RegisterTestTypes,
 * a world and an AssetDatabase system set up on that folder, then deletes the folder when the test
 * ends.
 */
#pragma once
// A temporary assets folder that tests fill with JSON files.

#include "TestTypes.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace engine::test {

class AssetFixture : public ::testing::Test {
  public:
    ~AssetFixture() override { std::filesystem::remove_all(root); }

  protected:
    AssetFixture() { RegisterTestTypes(registry); }
    static std::filesystem::path MakeRoot() {
        std::random_device rd;
        auto dir = std::filesystem::temp_directory_path() / ("pilfero-assets-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        return dir;
    }
    void Write(const std::string& path, const std::string& text) {
        const auto file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // Members are built in declaration order and db needs root, registry and world, so it must
    // stay last.
    std::filesystem::path root = MakeRoot();
    TypeRegistry registry;
    World world;
    AssetDatabase& db = world.AddSystem<AssetDatabase>(root, registry);
};

}  // namespace engine::test
