#pragma once
/// A scene object that adds bindings to its scene's container; its authored fields name the scene
/// objects it binds.

#include "engine/core/Component.hpp"
#include "engine/di/Installer.hpp"

namespace engine {

class SceneInstaller : public Component, public di::Installer {};

}  // namespace engine
