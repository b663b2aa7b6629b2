#pragma once
// The pool behind a TweenSystem: slots in fixed-size chunks (their addresses never move, so a
// callback may create tweens while others are being advanced), the list of top-level tweens in
// creation order, and the per-frame pass. Handles reach the store through a weak pointer.
//
// Slots of ended tweens are not reused at once: they wait until the outermost store operation
// returns, so a callback that kills its own tween never destroys the function that is running.

#include "TweenNode.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::tween::detail {

class TweenStore : public std::enable_shared_from_this<TweenStore> {
  public:
    TweenStore() = default;
    TweenStore(const TweenStore&) = delete;
    TweenStore& operator=(const TweenStore&) = delete;

    /// Counts nested store calls; when the outermost one ends, ended slots are released.
    class Operation {
      public:
        explicit Operation(TweenStore& store) : store_(store) { ++store_.depth_; }
        ~Operation() {
            if (--store_.depth_ == 0) store_.Flush();
        }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

      private:
        TweenStore& store_;
    };

    // --- Creation ------------------------------------------------------------------------------
    NodeRef NewValue(ValueKind kind, std::function<Lanes()> getter, std::function<void(const Lanes&)> setter,
                     const Lanes& end, double duration, const void* target);
    NodeRef NewSequence();

    // --- Lookup --------------------------------------------------------------------------------
    /// The live node of a handle, or nullptr when its tween has ended or the handle is empty.
    Node* Resolve(std::uint32_t index, std::uint32_t generation);
    Node* Resolve(const NodeRef& ref) { return Resolve(ref.index, ref.generation); }
    Node& At(std::uint32_t index) { return chunks_[index / kChunkSize][index % kChunkSize]; }
    Node& RootOf(Node& node);

    // --- Control -------------------------------------------------------------------------------
    bool Kill(Node& root, bool complete);
    bool Complete(Node& root);
    struct Match {
        const void* target = nullptr;
        TweenId id = 0;
        enum class By : std::uint8_t { Target, Id, All } by = By::All;
    };
    /// Ends every top-level tween that matches, or that holds a nested tween that matches.
    int KillMatching(const Match& match, bool complete);
    bool SetCallback(Node& node, CallbackSlot slot, TweenCallback callback);
    void SetLink(Node& node, const Object& object);

    // --- Sequences -----------------------------------------------------------------------------
    bool Insert(Node& sequence, double at, const NodeRef& child, const char* method);
    void InsertCallback(Node& sequence, double at, TweenCallback callback);
    void PrependInterval(Node& sequence, double seconds);

    // --- Frame ---------------------------------------------------------------------------------
    /// Advances every running top-level tween; see TweenSystem for the order of callbacks.
    void Update(double scaledDeltaTime, double unscaledDeltaTime);
    std::size_t ActiveCount() const { return activeRoots_; }
    /// Loops finished at `elapsed` seconds after the delay.
    static std::int64_t LoopsDone(const Node& node, double elapsed);

    EaseCurve defaultEase{Ease::OutQuad};

  private:
    static constexpr std::uint32_t kChunkSize = 128;

    struct Pass {
        Node* root;
        std::uint32_t rootGeneration;
        bool silent;  // moves values only: no callbacks (used to rewind a restarting sequence)
    };
    struct LoopPos {
        std::int64_t loop;
        double pos;  // 0..duration within the loop
    };
    struct RootEntry {
        std::uint32_t index;
        std::uint32_t generation;
    };
    struct Completion {
        double frameShare;  // how far into the frame's time step the tween reached its end
        std::uint64_t serial;
        std::uint32_t index;
        std::uint32_t generation;
    };

    // Timeline (TweenTimeline.cpp).
    void Advance(Node& node, double newPosition, const Pass& pass);
    void ProgressValue(Node& node, double fromT, double toT, bool starting, const Pass& pass);
    void ProgressSequence(Node& node, double fromT, double toT, bool starting, const Pass& pass);
    void SweepLoop(Node& sequence, std::int64_t loop, double from, double to, bool inclusive,
                   const Pass& pass);
    void SweepTimeline(Node& sequence, double a, double b, bool inclusive, const Pass& pass);
    void EnterLoop(Node& sequence, bool forward, const Pass& pass);
    void RenderValue(Node& node, std::int64_t loop, double fraction);
    void CaptureStart(Node& node);
    static LoopPos LocateForward(const Node& node, double t);
    static LoopPos LocateBackward(const Node& node, double t);
    bool Alive(const Pass& pass) const {
        return pass.root->alive && pass.root->generation == pass.rootGeneration;
    }
    void Fire(Node& node, CallbackSlot slot, const Pass& pass);
    void FireNow(Node& node, CallbackSlot slot);

    // Lifetime (TweenStore.cpp).
    std::uint32_t Allocate(NodeKind kind);
    void Grow();
    void Finish(Node& root, bool completed);
    void EndTree(Node& node);
    void Release(std::uint32_t index);
    void Flush();
    bool LinkBroken(const Node& node);
    bool Matches(const Node& node, const Match& match);

    std::vector<std::unique_ptr<Node[]>> chunks_;
    std::vector<std::uint32_t> free_;
    std::vector<RootEntry> roots_;  // creation order; stale entries are dropped at the next flush
    std::vector<Completion> completions_;
    std::vector<std::uint32_t> pendingRelease_;
    std::uint64_t nextSerial_ = 1;
    std::size_t activeRoots_ = 0;
    int depth_ = 0;
    bool flushing_ = false;
    bool rootsDirty_ = false;
    bool updating_ = false;
};

}  // namespace engine::tween::detail
