/*
 * Plays three looping miniature death scenes, each on a picture shrunk into a given screen node. A
 * replay function builds a Replay, adds its figures, and hands one of them a sequence that resets,
 * dies, shows the verdict and waits. The same sprites serve every round, so each round must begin
 * by undoing what the last one changed.
 */
#include "endings/DeathReplays.h"

#include "app/Placement.h"
#include "stages/patterns/JumpingFish.h"

namespace game {

namespace {

constexpr const char* ARCH_BACKDROP = "StageEnd_1.png";
constexpr const char* FISH_BACKDROP = "StageEnd_2.png";
constexpr const char* DOOR_BACKDROP = "StageEnd_3.png";

/// A backdrop the size of a stage, shrunk into a screen. Figures below z 0 show through where it is clear.
class Replay {
public:
    Replay(Node& screen, const std::string& backdrop) : backdrop_(create<Sprite>(backdrop)) {
        // Children inherit this scale, so figures are placed and moved in the backdrop's full-size
        // coordinates: a move of 150 covers 30 on the screen.
        backdrop_->setScale(0.2f);
        addTo(&screen, backdrop_, centered(screen.getContentSize().middle() - Vec2{0, 1}), 1);
        // At z 11 the verdict covers the figures, whose z is 2 at most.
        verdict_ = add("StageEnd_fail_frame.png", centered(backdrop_->getContentSize().middle()), 11);
        verdict_->setVisible(false);
    }

    Sprite* add(const std::string& picture, const Placement& where, int z) const {
        return addTo(backdrop_, create<Sprite>(picture), where, z);
    }

    /// Has `figure` act out the death for ever, with the verdict shown for some seconds after each time.
    void loop(Sprite* figure, const ActionPtr& death, float verdictTime) const {
        // Captures the verdict's pointer rather than `this`: the Replay is a local of the replay
        // function and is gone by the time the actions run.
        const auto showVerdict = [verdict = verdict_](bool shown) {
            return call([verdict, shown] { verdict->setVisible(shown); });
        };
        figure->runAction(
            repeatForever(sequence(showVerdict(false), death, showVerdict(true), delay(verdictTime))));
    }

private:
    Sprite* backdrop_;
    Sprite* verdict_ = nullptr;
};

ActionPtr changePicture(Sprite* sprite, const char* picture) {
    return call([sprite, picture] { sprite->setPicture(picture); });
}

ActionPtr putBack(Sprite* sprite) {
    // The position is taken when the action is built, not when it runs, so build it after the
    // figure is placed and before it moves.
    return call([sprite, start = sprite->getPosition()] { sprite->setPosition(start); });
}

}  // namespace

void preloadDeathReplays() {
    for (const char* backdrop : {ARCH_BACKDROP, FISH_BACKDROP, DOOR_BACKDROP}) {
        resources().preload(backdrop);
    }
}

void replayDeathByArch(Node& screen) {
    const Replay replay(screen, ARCH_BACKDROP);
    replay.add("Arch_column.png", leftBottom(162, 121), 1);
    replay.add("Arch_column.png", leftBottom(237, 121), 1);
    Sprite* hero = replay.add("Player_idle.png", leftBottom(189, 121), 1);
    Sprite* bar = replay.add("Arch_hor.png", leftBottom(172, 262), 2);
    // A child of the bar, so it falls and is put back along with it.
    Sprite* saw =
        addTo(bar, create<Sprite>("Arch_hor_saw_bottom.png"), centered(bar->getContentSize().middle()));
    const auto showSaw = [saw](bool shown) { return call([saw, shown] { saw->setVisible(shown); }); };
    const auto reset = sequence(putBack(bar), changePicture(hero, "Player_idle.png"), showSaw(false));
    const auto fall = moveTo(0.8f, {bar->getPositionX(), 180});
    const auto bite = sequence(changePicture(hero, "Player_cry.png"), showSaw(true), delay(0.4f));
    replay.loop(bar, sequence(reset, fall, bite), 0.8f);
}

void replayDeathByFish(Node& screen) {
    const Replay replay(screen, FISH_BACKDROP);
    replay.add("Player_cry.png", leftBottom(385, 192), -2);
    Sprite* fish = replay.add("Fish_1.png", centered(405, 167), -1);
    // A separate action beside the loop, which handles only the rise and the return.
    fish->runAction(fishWriggle());
    replay.loop(fish, sequence(putBack(fish), moveTo(1, {405, 417}), delay(0.4f)), 1);
}

void replayDeathByDoor(Node& screen) {
    const Replay replay(screen, DOOR_BACKDROP);
    Sprite* hero = replay.add("Player_cry.png", leftBottom(625, 114), 1);
    Sprite* castle = replay.add("Castle_1.png", leftBottom(620, 114), -1);
    // showPicture acts on the node that runs the sequence, here the hero; the castle runs nothing
    // and so needs changePicture.
    const auto reset =
        sequence(putBack(hero), showPicture("Player_idle.png"), changePicture(castle, "Castle_2.png"));
    const auto slam = sequence(changePicture(castle, "Castle_3.png"), showPicture("Player_cry_3.png"));
    // The move is relative: without putBack each round would start 150 further to the left.
    const auto fly = sequence(moveBy(0.8f, {-150, 0}), delay(1.5f));
    replay.loop(hero, sequence(reset, delay(0.3f), slam, fly), 1);
}

}  // namespace game
