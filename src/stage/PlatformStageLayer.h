#pragma once

#include "objects/ContactListeners.h"
#include "objects/Plants.h"
#include "objects/Player.h"
#include "objects/SensorObject.h"
#include "objects/UnknownBrick.h"
#include "stage/BaseStageLayer.h"
#include "stage/BodySpec.h"
#include "stage/DPadLayer.h"

namespace game {

/// The layer of a stage that runs on physics: world, map, player and camera, the frame loop that drives them,
/// and the queues through which contact callbacks get work done outside the world's step.
///
/// The sources are split by topic: PlatformStageLayer.cpp (building, camera, frame loop), ...Map.cpp,
/// ...Objects.cpp (what stages place and remove) and ...Contacts.cpp (the player's rules).
class PlatformStageLayer : public BaseStageLayer, public DPadDelegate, public PlantHost {
public:
    enum Z { Z_MAP = 5, Z_GROUND = 10, Z_PLAYER = 20, Z_FRONT = 30 };

    /// `playerStart` is the hero's left-bottom corner.
    explicit PlatformStageLayer(std::string tileMapFileName, Vec2 playerStart = {50, 200});
    bool init() override;
    void update(float dt) override;

    // What the scene calls, in this order, after initStageWithoutPhysics.
    virtual void initPlayer();
    void respawnPlayerAt(Vec2 leftBottomCorner);
    /// In place of the two above, on the layer that plays earlier attempts back.
    void initReplayPlayers();
    /// Where a stage builds its content. The player and the pad exist by then.
    virtual void initStageWithPhysics() {}

    /// Null if he could not be built, as when his sheet is damaged; the scene then does not open. A replay
    /// layer has a hidden stand-in without a body.
    Player* getPlayer() const { return player_; }
    PhysicsWorld* getWorld() const { return world_.get(); }
    TileMap* getTileMap() const { return tileMap_; }
    DPadLayer* getDPadLayer() const;
    /// The stage clock, in seconds. It stands still behind the hint dialog.
    float getElapsedTime() const { return elapsedTime_; }
    bool isReplayMode() const { return replayMode_; }

    void directTouchStateUpdate(eDirection direction) override;
    void funcTouchStateUpdate(eFuncType type, eFuncState state) override;
    bool isPausedByHint() const override { return isPromptShowing(); }

    // Results. Only the first of an attempt counts.
    using BaseStageLayer::gotoFail;
    using BaseStageLayer::gotoWin;
    /// The hero dies now; the overlay comes after the delay.
    virtual void gotoFail(bool withFall, float delay);
    void gotoWin(float delay);

    // Placing things. A prop is an object whose node and body are kept together every frame, and which is
    // removed once it is far outside the map. Whatever moves must be one.
    GameObject* addObject(const std::string& picture, const Placement& where, const BodySpec& body, int z);
    GameObject* addProp(const std::string& picture, const Placement& where, const BodySpec& body, int z);
    template <std::derived_from<GameObject> Object>
    Object* addObject(Object* object, const Placement& where, const BodySpec& body, int z) {
        body.buildFor(*place(object, where), getWorld());
        return addChild(object, z);
    }
    template <std::derived_from<GameObject> Object>
    Object* addProp(Object* object, const Placement& where, const BodySpec& body, int z) {
        applyUpdate(addObject(object, where, body, z));
        return object;
    }
    /// Makes an object a prop, once.
    void applyUpdate(GameObject* prop) override;
    const std::vector<RefPtr<GameObject>>& getProps() const { return props_; }
    UnknownBrick* addQuestionBrick(const Placement& where, int z, const BodySpec& body = staticSolid);
    UnknownBrick* addHiddenBrick(const Placement& where, int z, const BodySpec& body = staticSolid);

    // Triggers and rules. Areas are in points; tiles() gives one in tiles.
    /// Calls `trigger` when the hero first touches the area.
    SensorObject* onEnter(const Rect& area, Callback<> trigger);
    /// Touching the area makes later attempts start at `respawnPoint`.
    SensorObject* addCheckpoint(const Rect& area, Vec2 respawnPoint);
    /// An invisible solid box.
    SensorObject* addWall(const Rect& area);
    /// The hero's touch fails the stage, with the overlay a second later.
    void makeDeadly(GameObject* object, bool withFall = false);
    /// The hero passes through the object, though he still touches it.
    static void letPlayerThrough(GameObject* object);
    /// Calls `action` on the hero's first touch, guarded by the object's `triggered`.
    static void onFirstTouch(GameObject* object, Callback<> action);

    // The map.
    /// Gives the solid tiles their bodies and returns these.
    std::vector<b2Body*> applyPhisicsToMap(TileMap* map);
    /// A static box that stands for no node, so that no contact rule sees it and nobody can jump off it.
    b2Body* makePlatformObject(Vec2 center, Size size) const;
    /// Blocks that look like ground and can be made to fall. `blocks` starts at a tile, but counts its width
    /// and height in blocks of two by two tiles. The result runs column by column, each from the bottom.
    std::vector<GameObject*> makeDynamicGroundT(const Rect& blocks, const std::string& picture);
    /// `cells` counts its rows from the top.
    void setTileMapRectVisible(bool visible, const std::string& layerName, const Rect& cells);
    void makeHillWithLeftBottomT(int index, float x, float y);

    // Queued work, which is safe to ask for inside contact callbacks.
    /// Before the next step, or `delay` seconds after it.
    void doJob(Callback<> job, float delay = 0);
    /// When the stage clock has passed `time`.
    void addCalcTimeJob(float time, Callback<> job);
    /// The same, counting from now.
    void addCalcTimeJobIn(float seconds, Callback<> job) {
        addCalcTimeJob(elapsedTime_ + seconds, std::move(job));
    }
    /// Destroys the object at the end of this frame's loop, or `delay` seconds after it.
    void remove(GameObject* object, float delay = 0);
    /// The same, with a crash and flying chips.
    void broken(GameObject* object, float delay = 0);
    void playBrokenEffect(Vec2 position, int z);

    /// The layer's position that has the point in the middle of the screen, as far as the map allows.
    virtual Vec2 calculateViewPoint(Vec2 point);

    /// Set while a script moves the layer itself.
    bool cameraLocked = false;
    /// Every removal also takes the node out of its parent.
    bool removeAllNodesOnRemove = false;
    bool replayPaused = false;

protected:
    void initBackKeyBoadEvent() override {}
    virtual void initStaticMap();
    virtual void makeLeftRightBound();
    virtual float getLeftBoundX() const { return 0; }
    virtual Player* getNewPlayer() { return create<Player>(); }
    virtual void setViewPointCenter();
    /// Has the camera be on the hero at once.
    void cutToPlayer() { setPosition(calculateViewPoint(player_->getPosition())); }

    const std::string& getTileMapFileName() const { return tileMapFileName_; }
    void setTileMap(TileMap* map) { tileMap_ = map; }
    /// From now on, slimes that are creatures know what they stand on.
    void trackSlimesFooting() { listenerManager_.addListener(create<SlimeWithPlatformContactListener>()); }

private:
    struct DelayedJob {
        Callback<> job;
        float delay;
    };
    struct CalcTimeJob {
        float time;
        Callback<> job;
    };
    struct Removal {
        RefPtr<GameObject> object;
        float delay;
    };

    void initListener();
    void runAfter(float delay, const Callback<>& job);
    void checkNeedDestroyProp();
    void doCachedJobs();
    void doCalcTimeJobs();
    void updatePlayer(float dt);
    void doRemoveJobs();
    void doRemoveInnerJob(GameObject* object);
    void followGhosts();
    void updateReplay();
    void addMapBrick(TileMap* map, Vec2 cornerInMap);
    void playerWithPropsBeginContactCallback(Sprite* other, b2Contact* contact, b2Vec2 normal);
    static void playerWithPropsPreSolveCallback(Sprite* other, b2Contact* contact, b2Vec2 normal);

    std::string tileMapFileName_;
    Vec2 beginPoint_;
    ContactListenerManager listenerManager_;
    std::unique_ptr<PhysicsWorld> world_;
    TileMap* tileMap_ = nullptr;
    Player* player_ = nullptr;
    float elapsedTime_ = 0;
    bool snapCamera_ = true;
    bool replayMode_ = false;
    std::vector<RefPtr<GameObject>> props_;
    std::vector<DelayedJob> cachedJobs_;
    std::vector<CalcTimeJob> calcTimeJobs_;
    std::vector<Removal> removeJobs_;
};

}  // namespace game
