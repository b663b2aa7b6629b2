/*
 * Turns the callbacks a component receives into "tag:event" strings, appended to a journal that
 * the test owns and may share between several recorders. Frame callbacks also raise counters, for
 * tests that care about how often and not in what order.
 */
#pragma once
// A component that writes every lifecycle call it receives into a shared journal.

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

#include <string>
#include <vector>

namespace engine::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  public:
    // Only a reference to the journal is kept, so it must outlive the component, including the
    // disable and destroy calls at shutdown.
    explicit Recorder(Journal& journal, std::string tag = "R") : journal_(journal), tag_(std::move(tag)) {}

    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;

  protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override {
        ++updates;
        if (recordFrames_) Note("update");
    }
    void OnFixedUpdate(float) override { ++fixedUpdates; }
    void OnLateUpdate(float) override {
        ++lateUpdates;
        if (recordFrames_) Note("late");
    }
    void OnAppFocus(bool focus) override { Note(focus ? "focus" : "blur"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }

  public:
    // Setting this to false leaves update and late out of the journal; the counters still run.
    bool recordFrames_ = true;

  private:
    void Note(const char* what) { journal_.push_back(tag_ + ":" + what); }
    Journal& journal_;
    std::string tag_;
};

}  // namespace engine::test
