#include "objects/GameObject.h"

#include <numbers>

#include "objects/ShapeCache.h"

namespace game {

GameObject::GameObject(std::string picture) : WithCoo(std::move(picture)) {
    setType(TYPE_DEFAULT);
}

bool GameObject::init() {
    scheduleUpdate();
    return Sprite::init();
}

// No switch of filtering here: sprites are drawn smooth unless they ask to be sharp, as the bricks do.
GameObject* GameObject::create(const std::string& picture) {
    return engine::create<GameObject>(picture);
}

GameObject* GameObject::create(const std::string& picture, Node* parent, bool visible, int z) {
    GameObject* object = create(picture);
    if (object) {
        object->setVisible(visible);
    }
    return object && parent ? parent->addChild(object, z) : object;
}

void GameObject::setType(ObjectType type) {
    setTag(type << STAGE_TAG_BITS | stageTagOf(this));
}

void GameObject::createBox2dObjectWithPolyShape(PhysicsWorld* world, std::optional<Size> size) {
    adoptBody(world,
              B2Util::createBodyWithPolyShape(world, getPosition(), size.value_or(getBoundingBox().size())));
}

void GameObject::createBox2dObjectWithEdgeShape(PhysicsWorld* world, std::optional<Size> size) {
    adoptBody(world,
              B2Util::createBodyWithEdgeShape(world, getPosition(), size.value_or(getBoundingBox().size())));
}

void GameObject::createBox2dObjectWithCircleShape(PhysicsWorld* world) {
    adoptBody(world, B2Util::createBodyWithCircleShape(world, getPosition(), getBoundingBox().size()));
}

void GameObject::createBox2dObjectWithPList(PhysicsWorld* world, const std::string& plistName,
                                            const std::string& shapeName) {
    b2Body* body = B2Util::createEmptyBody(world, getPosition());
    if (ShapeCache& shapes = ShapeCache::sharedInstance(); shapes.addShapesWithFile(plistName)) {
        shapes.addFixturesToBody(body, shapeName);
    }
    adoptBody(world, body);
}

void GameObject::adoptBody(PhysicsWorld* world, b2Body* body) {
    // A second body replaces the first instead of joining it, which would go on colliding unseen.
    if (body_) {
        world_->destroyBody(body_);
    }
    world_ = world;
    body_ = body;
    world->bind(body, this);
    setBodyType(getInitBodyType());
    setSensor(getSensor());
}

void GameObject::destroy() {
    if (!body_) {
        return;
    }
    // Hidden last: those standing on it only notice the end of a contact with something visible.
    world_->destroyBody(body_);
    forgetBody();
    unscheduleUpdate();
    setVisible(false);
}

void GameObject::forgetBody() {
    body_ = nullptr;
    world_ = nullptr;
}

void GameObject::setSensor(bool sensor) {
    if (!body_) {
        return;
    }
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(sensor);
    }
    // Or whoever has fallen asleep on this body would hang in the air.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

void GameObject::setBodyType(b2BodyType type) {
    if (!body_) {
        return;
    }
    body_->SetType(type);
    // A frame of edges has no mass, and Box2D does not let a body without mass fall.
    if (type == b2_dynamicBody && body_->GetMass() == 0) {
        const b2MassData oneKilogram{1, {0, 0}, 0};
        body_->SetMassData(&oneKilogram);
    }
}

void GameObject::setFriction(float friction) {
    if (!body_) {
        return;
    }
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetFriction(friction);
    }
    // The contacts take their fixtures' friction again rather than 0: the same, as every caller passes 0.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
    }
}

void GameObject::setSpeed(float vx, float vy) {
    if (body_) {
        body_->SetLinearVelocity({vx, vy});
    }
}

void GameObject::setNeedToUpdateSpeedX(float vx) {
    keptSpeed_.x = vx;
    keepSpeedX = true;
    scheduleUpdate();
}

void GameObject::setNeedToUpdateSpeedY(float vy) {
    keptSpeed_.y = vy;
    keepSpeedY = true;
    scheduleUpdate();
}

void GameObject::forceUpdateBox2dTransformByNode() {
    if (body_) {
        body_->SetTransform(toMetres(getPosition()), getRotation() * std::numbers::pi_v<float> / 180);
        // Woken as well, so that a sleeping body that was moved feels its new place.
        body_->SetAwake(true);
    }
}

void GameObject::teleport(Vec2 position) {
    setPosition(position);
    forceUpdateBox2dTransformByNode();
}

void GameObject::updatePostion(float dt) {
    if (!body_) {
        return;
    }
    if (nodeFollowsBody) {
        setPosition(toPoints(body_->GetPosition()));
    } else if (dt > 0) {
        body_->SetLinearVelocity((1 / dt) * (toMetres(getPosition()) - body_->GetPosition()));
    }
}

void GameObject::update(float dt) {
    if (needSyncChildOpacity_) {
        for (Node* child : getChildren()) {
            child->setOpacity(getOpacity());
        }
    }
    updateFunc_(dt);
    if (keepSpeedX) {
        setSpeedX(keptSpeed_.x);
    }
    if (keepSpeedY) {
        setSpeedY(keptSpeed_.y);
    }
}

void GameObject::setUpdateFunc(Callback<float> function) {
    updateFunc_ = std::move(function);
    scheduleUpdate();
}

void GameObject::setNeedSyncChildOpacity(bool sync) {
    needSyncChildOpacity_ = sync;
    if (sync) {
        scheduleUpdate();
    }
}

void GameObject::setNeedCalculateTime() {
    schedule("calculateTime", 0.1f, [this](float dt) { calculatedTime_ += dt; });
}

}  // namespace game
