/*
 * Lays out a row of pieces that can be tapped to throw one, or dragged onto the picture in the
 * open hint dialog. A touch passes through canTake(), then drag(), and ends in letGo() or
 * putBack(). Throwing one piece sets pieceThrown_, which shuts off the whole row, while placed
 * retires a single piece; placing the last one calls completedFunc. The touch handlers hold
 * references into vellPieces_, so its elements must stay where they are.
 */
#include "endings/VellPieceBar.h"

#include "app/CooUtil.h"
#include "app/StageTag.h"
#include "stage/PromptLayer.h"

namespace game {

namespace {

constexpr float SLOT = 90;
/// A piece stays in its slot until the finger is this many points away.
constexpr float PULL_DISTANCE = 100;

}  // namespace

VellPieceBar::VellPieceBar(PromptLayer& dialog)
    : Panel("Thumb_dpad_frame.png", {32, 41, 31, 11}), dialog_(dialog) {}

bool VellPieceBar::init() {
    if (!Panel::init()) {
        return false;
    }
    setContentSize({SLOT * static_cast<float>(vellPieces_.size()), SLOT});
    int number = 0;
    for (Piece& piece : vellPieces_) {
        // The slot is worked out before the number goes up: the first piece is number 1 at x = 45,
        // the fifth is number 5 at x = 405.
        piece.slot = {SLOT / 2 + SLOT * static_cast<float>(number), SLOT / 2};
        piece.number = ++number;
        addPiece(piece);
    }
    return true;
}

void VellPieceBar::addPiece(Piece& piece) {
    piece.sprite =
        addTo(this, GameObject::create(formatText("Vell_%d.png", piece.number)), centered(piece.slot), 1);
    setStageTag(piece.sprite, piece.number - 1);
    piece.sprite->listenToTouches({
        .swallows = true,
        .began = [this, &piece](const Touch& touch) { return canTake(piece, touch); },
        .moved = [this, &piece](const Touch& touch) { drag(piece, touch); },
        .ended = [this, &piece](const Touch& touch) { letGo(piece, touch); },
        .cancelled = [&piece](const Touch&) { putBack(piece); },
    });
}

bool VellPieceBar::canTake(const Piece& piece, const Touch& touch) const {
    return !pieceThrown_ && !piece.placed && !isOnOpenDialog(touch) &&
           CooUtil::isNodeContainsTouch(piece.sprite, touch, 15, 10);
}

// The pieces' reach overlaps the open dialog's lower edge, and a touch on the dialog is meant for it.
bool VellPieceBar::isOnOpenDialog(const Touch& touch) const {
    return dialog_.isShowing() && CooUtil::isNodeContainsTouch(dialog_.getMainFrame(), touch);
}

void VellPieceBar::drag(Piece& piece, const Touch& touch) {
    // The test for placed also ends the rest of the touch that placed the piece; further moves
    // over the picture would otherwise add more slices.
    if (pieceThrown_ || piece.placed || !dialog_.isShowing()) {
        return;
    }
    const Vec2 finger = convertToNodeSpace(touch.location);
    // pulledOut stays set until putBack(), so a piece once pulled free follows the finger even
    // back near its slot. A finger 60 across and 80 up is exactly 100 away, which is not yet
    // enough.
    if (std::hypot(finger.x - piece.slot.x, finger.y - piece.slot.y) > PULL_DISTANCE) {
        piece.pulledOut = true;
    }
    if (piece.pulledOut) {
        piece.sprite->setPosition(finger);
    }
    if (CooUtil::isNodeContainsTouch(dialog_.getVell(), touch)) {
        placeOnVell(piece);
    }
}

void VellPieceBar::placeOnVell(Piece& piece) {
    piece.placed = true;
    piece.sprite->setVisible(false);
    GameObject* vell = dialog_.getVell();
    auto* slice = GameObject::create(formatText("Prompt_vell_slice_%d.png", piece.number));
    slice->setFilter(Filter::Sharp);
    addTo(vell, slice, centered(vell->getCenter()), 1);
    playSound("Audio_menu_show.mp3");
    // The piece was marked as placed above, so the last one counts itself here.
    if (std::ranges::all_of(vellPieces_, &Piece::placed)) {
        completedFunc();
    }
}

// A throw needs the finger on both the piece and the bar. A pulled-out piece follows the finger
// and so passes the first test; the second sends it back to its slot if it was dropped off the
// bar. A piece placed during this touch fails canTake() and, being hidden, is merely reset.
void VellPieceBar::letGo(Piece& piece, const Touch& touch) {
    if (!canTake(piece, touch) || !CooUtil::isNodeContainsTouch(this, touch)) {
        putBack(piece);
        return;
    }
    pieceThrown_ = true;
    playSound(CLICK_SOUND);
    piece.sprite->setVisible(false);
    thrownFunc(piece.number);
}

void VellPieceBar::putBack(Piece& piece) {
    piece.pulledOut = false;
    piece.sprite->setPosition(piece.slot);
}

}  // namespace game
