// Contexts run their installers in order, then start; scene contexts see the app-wide bindings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Journal.hpp"
#include "engine/di/Context.hpp"
#include "engine/log/LogCapture.hpp"

namespace engine::di {
namespace {

using test::Journal;
using test::Record;
using Entries = std::vector<std::string>;

struct Lifecycle {};
struct Configs {};

// The list names Lifecycle before Configs, so the two overloads journal in that order. The hook
// without arguments comes last because start-up hooks run after injection.
class Loading : public IInitializable {
  public:
    using Injects = Inject<Lifecycle, Configs>;
    void Initialize(Lifecycle& /*hub*/) { Record("Loading(Lifecycle)"); }
    void Initialize(Configs& /*configs*/) { Record("Loading(Configs)"); }
    void Initialize() override { Record("Loading.Initialize"); }
};

// Binds one object and records what it can already resolve at that moment.
template <class T>
class RecordingInstaller : public Installer {
  public:
    explicit RecordingInstaller(std::string name) : name_(std::move(name)) {}
    void InstallBindings(Container& container) override {
        // The line is recorded before BindNew, so an installer never reports its own binding.
        // TryResolve gives null for an unbound type, which reads as "no".
        Record(name_ + " sees Lifecycle=" + (container.TryResolve<Lifecycle>() ? "yes" : "no") +
               " Configs=" + (container.TryResolve<Configs>() ? "yes" : "no"));
        container.BindNew<T>();
    }

  private:
    std::string name_;
};

class DiContextRun : public ::testing::Test {
  protected:
    // The journal is one static vector shared by the whole test program. Without this clear,
    // entries of an earlier test would break the exact comparisons below.
    DiContextRun() { Journal().clear(); }
};

TEST_F(DiContextRun, RunsInstallersInOrderThenStartsAndSceneSeesTheProject) {
    ProjectContext project;
    RecordingInstaller<Lifecycle> global("Global");  // owned elsewhere
    // Added by reference, so the installer must still be alive when Run() calls it; the unique_ptr
    // form used for the scene hands over ownership instead.
    project.AddInstaller(global);
    project.Run();

    // The project has already run here, so Lifecycle is bound before the first scene installer
    // looks for it.
    SceneContext scene("Loading", project);
    scene.AddInstaller(std::make_unique<RecordingInstaller<Configs>>("Configs"));
    scene.AddInstaller(std::make_unique<RecordingInstaller<Loading>>("LoadingInstaller"));
    scene.Run();

    // The Configs installer finds Lifecycle through the project but not yet Configs. The next
    // installer finds both, which shows that each binding counts at once for those that follow.
    EXPECT_EQ(Journal(),
              (Entries{"Global sees Lifecycle=no Configs=no", "Configs sees Lifecycle=yes Configs=no",
                       "LoadingInstaller sees Lifecycle=yes Configs=yes", "Loading(Lifecycle)",
                       "Loading(Configs)", "Loading.Initialize"}));
    EXPECT_TRUE(scene.HasRun());
    EXPECT_NE(scene.GetContainer().TryResolve<Loading>(), nullptr);
    // Lookup goes from the scene up to the project, not down: what a scene binds stays unknown to
    // the project.
    EXPECT_EQ(project.GetContainer().TryResolve<Loading>(), nullptr);
}

TEST_F(DiContextRun, RunsOnceAndIgnoresLateInstallers) {
    log::ScopedLogCapture capture;
    ProjectContext project;
    project.AddInstaller(std::make_unique<RecordingInstaller<Lifecycle>>("First"));
    project.Run();
    // Added after Run(), so it is dropped with an error. It neither journals nor binds, and the
    // second Run() only warns.
    project.AddInstaller(std::make_unique<RecordingInstaller<Configs>>("Late"));
    project.Run();
    EXPECT_EQ(Journal(), (Entries{"First sees Lifecycle=no Configs=no"}));
    EXPECT_EQ(project.GetContainer().TryResolve<Configs>(), nullptr);
    EXPECT_TRUE(capture.Contains(log::Level::Error, "Project has already run; installer ignored"));
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Project has already run; ignored"));

    project.End();
    EXPECT_EQ(project.GetContainer().TryResolve<Lifecycle>(), nullptr);
}

}  // namespace
}  // namespace engine::di
