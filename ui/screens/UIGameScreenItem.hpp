#pragma once
/// Holds a reference to one screen, for scene composition; it has no behaviour of its own.

#include "engine/core/Component.hpp"
#include "engine/core/Fields.hpp"
#include "engine/core/Object.hpp"
#include "ui/screens/UIBaseScreen.hpp"

#include <tuple>

namespace Corvane::UI::Screens::Game {

class UIGameScreenItem : public engine::Component {
  public:
    static constexpr auto Fields() {
        return std::make_tuple(engine::Field("_screen", &UIGameScreenItem::_screen));
    }

    engine::Handle<UIBaseScreen> _screen;
};

}  // namespace Corvane::UI::Screens::Game
