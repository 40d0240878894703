/*
 * Gives an object its Box2D body from a spec: size first, then the shape, then the settings that
 * go on the finished body.
 */
#include "stage/BodySpec.h"

namespace game {

void BodySpec::buildFor(GameObject& object, PhysicsWorld* world) const {
    const Size picture = object.getBoundingBox().size();
    // A width of -36 on a picture 100 wide gives 100 + -36 = 64; 0 gives the full 100.
    const Size wanted{size.width > 0 ? size.width : picture.width + size.width,
                      size.height > 0 ? size.height : picture.height + size.height};
    switch (shape) {
        case Shape::Box:
            object.createBox2dObjectWithPolyShape(world, wanted);
            break;
        case Shape::Edges:
            object.createBox2dObjectWithEdgeShape(world, wanted);
            break;
        // The wanted size is not passed on here, so less() and sized() do nothing to a circle.
        case Shape::Circle:
            object.createBox2dObjectWithCircleShape(world);
            break;
    }
    object.setBodyType(type);
    object.setSensor(sensor);
    if (!hasFriction) {
        object.setFriction(0);
    }
    object.nodeFollowsBody = nodeFollowsBody;
}

}  // namespace game
