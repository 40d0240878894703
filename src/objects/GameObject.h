#pragma once

#include "app/CooBase.h"
#include "app/Placement.h"
#include "objects/B2Util.h"

namespace game {

/// The game's sprite. It has an object type, may own a body, and offers the hooks that stages hang their
/// rules on. Without a body, everything that concerns the body does nothing.
class GameObject : public WithCoo<Sprite> {
public:
    explicit GameObject(std::string picture = {});
    bool init() override;

    /// Null if the picture cannot be loaded.
    static GameObject* create(const std::string& picture);
    static GameObject* create(const std::string& picture, Node* parent, bool visible, int z);

    ObjectType getType() const { return typeOf(this); }
    void setType(ObjectType type);
    void mySetSpriteFrame(const std::string& picture) { setPicture(picture); }

    void setLeftBottomPostion(Vec2 corner) { place(this, leftBottom(corner)); }

    // Bodies are built at the node's position, by default in the size of its bounding box. Never build,
    // retype or destroy one inside a contact callback: queue that with the stage layer's doJob.
    void createBox2dObjectWithPolyShape(PhysicsWorld* world, std::optional<Size> size = {});
    void createBox2dObjectWithEdgeShape(PhysicsWorld* world, std::optional<Size> size = {});
    void createBox2dObjectWithCircleShape(PhysicsWorld* world);
    void createBox2dObjectWithPList(PhysicsWorld* world, const std::string& plistName,
                                    const std::string& shapeName);
    /// Ends the body's life and hides the node, which stays in its parent.
    void destroy();

    b2Body* getBody() const { return body_; }
    PhysicsWorld* getWorld() const { return world_; }
    void setSensor(bool sensor);
    void setBodyType(b2BodyType type);
    void setFriction(float friction);

    /// In metres a second. A static body has and takes none.
    b2Vec2 getSpeed() const { return body_ ? body_->GetLinearVelocity() : b2Vec2{0, 0}; }
    void setSpeed(float vx, float vy);
    void setSpeedX(float vx) { setSpeed(vx, getSpeed().y); }
    void setSpeedY(float vy) { setSpeed(getSpeed().x, vy); }
    /// Sets that speed anew every frame, until keepSpeedX or keepSpeedY is cleared.
    void setNeedToUpdateSpeedX(float vx);
    void setNeedToUpdateSpeedY(float vy);

    /// Puts the body where the node is, at once.
    void forceUpdateBox2dTransformByNode();
    /// Puts node and body there at once. The speed stays as it is.
    void teleport(Vec2 position);
    /// Brings node and body together after a step of the world; nodeFollowsBody says which one leads.
    void updatePostion(float dt);

    void update(float dt) override;
    /// Called every frame with the frame time.
    void setUpdateFunc(Callback<float> function);
    /// Whether the children take this node's opacity every frame. They do at first.
    void setNeedSyncChildOpacity(bool sync);
    /// Starts a slow clock, which ticks ten times a second and does not stop for the hint dialog.
    void setNeedCalculateTime();
    double getCalculatedTime() const { return calculatedTime_; }

    /// The player has begun to touch this object. Called in the next frame, outside the world's step, with
    /// the normal from the player towards this object.
    Callback<b2Vec2> playerBeginContactFunc;
    /// Called inside every step in which the player touches this object; it may only change the contact.
    Callback<b2Contact*, b2Vec2> playerPreSolveFunc;
    /// The same two for a contact with anything, both inside the step, the normal towards the other.
    Callback<Sprite*, b2Contact*, b2Vec2> beginContactFunc;
    Callback<Sprite*, b2Contact*, b2Vec2> preSolveFunc;

    /// Guards whatever this object does only once.
    bool triggered = false;
    /// Nobody can jump off it.
    bool notGround = false;
    /// Cleared for an object that actions or a finger move.
    bool nodeFollowsBody = true;
    /// Being removed by the stage layer also takes the node out of its parent.
    bool removeNodeOnRemove = false;
    bool keepSpeedX = false;
    bool keepSpeedY = false;

protected:
    void adoptBody(PhysicsWorld* world, b2Body* body);
    virtual bool getSensor() const { return false; }
    virtual b2BodyType getInitBodyType() const { return b2_staticBody; }
    /// The body is gone, by destroy() or with its world.
    virtual void forgetBody();

private:
    friend class PhysicsWorld;

    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Callback<float> updateFunc_;
    bool needSyncChildOpacity_ = true;
    double calculatedTime_ = 0;
    b2Vec2 keptSpeed_{0, 0};
};

/// Null for the map's ground and other plain nodes.
inline GameObject* asGameObject(Node* node) {
    return dynamic_cast<GameObject*>(node);
}

}  // namespace game
