/*
 * Turns presses on two buttons into ReplayCommand values for the callback given to the
 * constructor. The pad holds nothing but the paused flag and leaves acting on a command to that
 * callback.
 */
#include "stage/ReplayPadLayer.h"

#include "app/Placement.h"

namespace game {

ReplayPadLayer::ReplayPadLayer(Callback<ReplayCommand> controlFunc)
    : controlFunc_(std::move(controlFunc)),
      controlBtn_(MyButton::create({.picture = "Thumb_replay_pause.png", .clickSound = ""},
                                   [this] { togglePause(); })) {
    auto* square = MyButton::create({.picture = "Thumb_replay_square.png", .clickSound = ""},
                                    [this] { controlFunc_(ReplayCommand::Close); });
    addTo(this, controlBtn_, leftBottom(8, 3), 1);
    addTo(this, square, leftBottom(controlBtn_->getMaxX() + 10, 3), 1);
}

void ReplayPadLayer::togglePause() {
    // Flipped first, because the command and the picture both follow from the new state: the first
    // press sends Pause and then shows the play picture.
    paused_ = !paused_;
    controlFunc_(paused_ ? ReplayCommand::Pause : ReplayCommand::Play);
    controlBtn_->loadAllTextures(paused_ ? "Thumb_replay_play.png" : "Thumb_replay_pause.png", true);
}

}  // namespace game
