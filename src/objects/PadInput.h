#pragma once

namespace game {

enum class eDirection { None, Left, Right };
/// What the function button does; a stage changes it with the button's picture (DPadLayer::setFunction).
enum class eFuncType { Jump, Fire, Fly };
enum class eFuncState { Pressed, Released };

/// Whoever the on-screen pad steers.
class DPadDelegate {
public:
    virtual ~DPadDelegate() = default;
    virtual void directTouchStateUpdate(eDirection direction) = 0;
    virtual void funcTouchStateUpdate(eFuncType type, eFuncState state) = 0;
};

}  // namespace game
