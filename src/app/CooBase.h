#pragma once

#include "app/Common.h"

namespace game {

/// Gives whatever knows its lower-left corner and its size the coordinates of its edges and its middle.
class CooBase {
public:
    virtual ~CooBase() = default;
    virtual Vec2 getOrigin() const = 0;
    virtual Size getSize() const = 0;

    float getMinX() const { return getOrigin().x; }
    float getMidX() const { return getRealBounds().middle().x; }
    float getMaxX() const { return getRealBounds().maxX(); }
    float getMinY() const { return getOrigin().y; }
    float getMidY() const { return getRealBounds().middle().y; }
    float getMaxY() const { return getRealBounds().maxY(); }
    float myGetWidth() const { return getSize().width; }
    float myGetHeight() const { return getSize().height; }
    Rect getRealBounds() const { return Rect::of(getOrigin(), getSize()); }
    /// In the object's own coordinates.
    Vec2 getCenter() const { return getSize().middle(); }
};

/// A node whose geometry is the corner of its bounding box and its unscaled size.
template <class NodeClass>
class WithCoo : public NodeClass, public CooBase {
public:
    using NodeClass::NodeClass;

    Vec2 getOrigin() const override { return this->getBoundingBox().origin(); }
    Size getSize() const override { return this->getContentSize(); }
};

}  // namespace game
