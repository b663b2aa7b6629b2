// Haptic presets as game-controller rumble.
#include "services/haptics/Haptics.hpp"

#include "engine/log/Log.hpp"

#include <SDL.h>

#include <array>

namespace Corvane::Services {

namespace {
// A rumble pattern: the strengths of the low-frequency and high-frequency motors, from 0 to
// 0xFFFF, and how long they run. Play hands the three numbers to SDL unchanged; the name goes to
// the log.
struct Rumble {
    const char* name;
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};

// Indexed by preset number.
constexpr std::array<Rumble, 10> kPatterns{{
    {"Selection", 0x0000, 0x3000, 20},
    {"Success", 0x4000, 0x8000, 120},
    {"Warning", 0x8000, 0x4000, 160},
    {"Failure", 0xC000, 0x6000, 250},
    {"LightImpact", 0x2000, 0x2000, 40},
    {"MediumImpact", 0x6000, 0x6000, 60},
    {"HeavyImpact", 0xFFFF, 0xA000, 80},
    {"RigidImpact", 0x3000, 0xFFFF, 30},
    {"SoftImpact", 0x5000, 0x1000, 70},
    {"None", 0, 0, 0},
}};

// Turns a preset number into a row of kPatterns and plays it on a controller looked up again at
// each call, so no SDL pointer is kept across a disconnect. Unless SDL's controller subsystem is
// already up, InitializePlatform has to run first; until then Controller finds nothing.
class DesktopHaptics final : public IHaptics {
  public:
    bool IsSupported() const override { return Controller() != nullptr; }

    void Play(int preset) override {
        if (preset < 0 || preset >= static_cast<int>(kPatterns.size())) {
            engine::log::Warning("DesktopHaptics", "Play", "unknown preset {}", preset);
            return;
        }
        const Rumble& r = kPatterns[static_cast<std::size_t>(preset)];
        SDL_GameController* controller = Controller();
        engine::log::Info("DesktopHaptics", "Play", "preset = {} ({}){}", preset, r.name,
                          controller == nullptr ? ", no rumble-capable controller" : "");
        // The None row lasts 0 ms, so it is logged but not sent, and a rumble already running goes
        // on.
        if (controller != nullptr && r.milliseconds > 0)
            SDL_GameControllerRumble(controller, r.low, r.high, r.milliseconds);
    }

    // Row 5 is MediumImpact: both motors at 0x6000 for 60 ms.
    void Vibrate() override { Play(5); }

    void InitializePlatform() override {
        // The flag records that this object started the subsystem, so ReleasePlatform leaves one
        // started elsewhere running.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
            initialisedHere_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }

    void ReleasePlatform() override {
        if (initialisedHere_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        initialisedHere_ = false;
    }

  private:
    static SDL_GameController* Controller() {
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) continue;
            // SDL counts opens, so a controller that is already open is reused rather than opened
            // again at every lookup.
            SDL_GameController* controller =
                SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
            if (controller == nullptr) controller = SDL_GameControllerOpen(i);
            if (controller != nullptr && SDL_GameControllerHasRumble(controller) == SDL_TRUE)
                return controller;
        }
        return nullptr;
    }

    bool initialisedHere_ = false;
};
}  // namespace

std::shared_ptr<IHaptics> MakeDesktopHaptics() {
    return std::make_shared<DesktopHaptics>();
}

}  // namespace Corvane::Services
