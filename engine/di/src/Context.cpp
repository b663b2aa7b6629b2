/*
 * Collects borrowed and owned installers in one ordered list, and Run() hands the container to
 * each before starting it. Calling Run() closes the list, even when the context has already ended.
 * End() tears the container down and needs no prior run.
 */
#include "engine/di/Context.hpp"

#include <utility>

#include "engine/log/Log.hpp"

namespace engine::di {

Context::Context(std::string name, Context* parent)
    : container_(std::move(name), parent != nullptr ? &parent->container_ : nullptr) {}

void Context::AddInstaller(Installer& installer) {
    if (HasRun()) {
        log::Error("Context", "AddInstaller", "{} has already run; installer ignored", container_.Name());
        return;
    }
    installers_.push_back(&installer);
}

void Context::AddInstaller(std::unique_ptr<Installer> installer) {
    if (installer == nullptr) return;
    if (HasRun()) {
        log::Error("Context", "AddInstaller", "{} has already run; installer ignored", container_.Name());
        return;
    }
    installers_.push_back(installer.get());
    ownedInstallers_.push_back(std::move(installer));
}

void Context::Run() {
    if (HasRun()) {
        log::Warning("Context", "Run", "{} has already run; ignored", container_.Name());
        return;
    }
    // Set before the installers are called, so one that calls AddInstaller() is refused and cannot
    // grow `installers_` during the loop below.
    hasRun_ = true;
    if (container_.IsTornDown()) {
        log::Error("Context", "Run", "{} has already ended; ignored", container_.Name());
        return;
    }
    const Container* parent = container_.Parent();
    if (parent != nullptr && !parent->IsStarted()) {
        log::Warning("Context", "Run", "{} runs before its parent {} has run", container_.Name(),
                     parent->Name());
    }
    // Every installer finishes before Start(), because the container refuses bindings after that.
    for (Installer* installer : installers_) installer->InstallBindings(container_);
    container_.Start();
}

void Context::End() {
    container_.Teardown();
}

}  // namespace engine::di
