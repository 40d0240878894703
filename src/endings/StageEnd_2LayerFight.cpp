// The fight with the king, and what the artifacts are really for.

#include "app/LocalizeManager.h"
#include "endings/StageEnd_2Scene.h"
#include "endings/VellPieceBar.h"
#include "stage/PromptLayer.h"
#include "stages/patterns/Combat.h"

namespace game {

namespace {

// Only shown in the figure and the banner. It is not subtracted from anything, as playerHurt kills
// the hero outright.
constexpr int KINGS_DAMAGE = 65536;
constexpr float BANNER_TIME = 5;

}  // namespace

// Reached from the last line of the script, or directly from setupRestartInfo when the attempt
// begins at the fight.
void StageEnd_2Layer::showFightMenu() {
    FightMenu* menu = createFightMenu({
        {"ITEM_USE_GOOD", [this] { useGood(); }},
        {"ITEM_SURRENDER", [this] { loseFight(); }},
    });
    addTo(this, menu, leftMiddle(getPlayer()->getMaxX() + 20, screenCenter().y - 20), Z_FRONT);
}

void StageEnd_2Layer::loseFight() {
    gotoFail(false, 1);
    // Kept in the scene for initAfterTransition to read. The king is back at his starting place by
    // now: he withdraws 0.4 seconds after his strike, and this runs 1.5 seconds after it.
    finalScene().restartPositions = {.king = king_->getPosition(), .player = getPlayer()->getPosition()};
}

// The bar belongs to the hint dialog's layer, so that it stays in reach while that is open.
void StageEnd_2Layer::useGood() {
    PromptLayer& dialog = finalScene().requirePromptLayer();
    sliceFrame_ = addTo(&dialog, create<VellPieceBar>(dialog), centered(screenCenter().x, 48), 100);
    sliceFrame_->thrownFunc = [this](int piece) {
        // This wait is on the stage clock, so the attack does not begin while the hint dialog is
        // still open.
        delayRun(1, [this, piece] { playerAttackWithGood(piece); });
    };
    sliceFrame_->completedFunc = [this] {
        // Has to precede the delayRun below. On the stage clock, the reassembly would wait for the
        // very dialog in which it takes place.
        useStageClock_ = false;
        playMusic("Audio_bgm_graveyard_lord.mp3");
        sliceFrame_->setVisible(false);
        delayRun(1, [this] { reassembleVell(); });
    };
}

void StageEnd_2Layer::playerAttackWithGood(int piece) {
    sliceFrame_->setVisible(false);
    const auto windUp = sequence(showPicture("Player_attack_1.png"), sound("Audio_yell.mp3"), delay(0.7f));
    const auto swing = sequence(showPicture("Player_attack_2.png"), delay(0.4f));
    // The delays add up to 1.4 seconds before the artifact leaves his hand.
    getPlayer()->runAction(sequence(delay(0.3f), windUp, swing, call([this, piece] { throwGood(piece); })));
}

void StageEnd_2Layer::throwGood(int piece) {
    auto* artifact = addScenery(formatText("Vell_%d.png", piece),
                                leftBottom(getPlayer()->getMaxX(), getPlayer()->getMinY() + 24), Z_FRONT);
    artifact->setScale(0.9f);
    // Flies level, with two full turns, to the king's left edge. The hit comes 0.3 seconds of rest
    // and 0.3 of fading later. It stands before removeSelf because a removed node runs no further
    // actions.
    const auto fly = spawn(rotateBy(1, 720), moveTo(1, {king_->getMinX(), artifact->getPositionY()}));
    const auto hurt = call([this, piece] { kingHurt(piece); });
    artifact->runAction(sequence(fly, delay(0.3f), fadeOut(0.3f), hurt, removeSelf()));
}

// The later the artifact, the more it hurts: up to five points.
void StageEnd_2Layer::kingHurt(int piece) {
    // Ends the attack pose that playerAttackWithGood left on the hero. The king has no health to
    // lose: piece 3 merely shows "HP: -3", and his counterattack follows the figure whatever the
    // piece.
    getPlayer()->mySetSpriteFrame("Player_idle.png");
    playSound("Audio_sting.mp3");
    showDamageFigure(this, king_, {.text = formatText("HP: -%d", piece), .hold = 0.5f, .color = WHITE},
                     sequence(delay(0.2f), call([this] { kingAttack(); })));
    showTopBanner(localized("STAGE_END_2_BANNER_1", piece), BANNER_TIME);
}

void StageEnd_2Layer::kingAttack() {
    const Vec2 start = king_->getPosition();
    // He keeps his striking pose: that is how he stands over the hero while the attempt ends.
    const auto withdraw = [this, start] { king_->setPosition(start); };
    // He charges along his own height until his centre is at the hero's right edge.
    const Vec2 target{getPlayer()->getMaxX(), start.y};
    const auto windUp = sequence(showPicture("King_attack_1.png"), sound("Audio_yell_2.mp3"), delay(0.7f));
    const auto charge = sequence(sound("Audio_shit_fly.mp3"), moveTo(0.7f, target), delay(0.2f));
    const auto strike = sequence(showPicture("King_attack_2.png"), sound("Audio_sting.mp3"), delay(0.8f));
    const auto finish = call([this, withdraw] {
        delayRun(0.4f, withdraw);
        playerHurt();
    });
    king_->runAction(sequence(delay(0.3f), windUp, charge, strike, finish));
}

void StageEnd_2Layer::playerHurt() {
    playSound("Audio_hero_dual_death.mp3");
    showDamageFigure(this, getPlayer(), {.text = formatText("HP: -%d", KINGS_DAMAGE), .color = WHITE});
    showTopBanner(localized("STAGE_END_2_BANNER_2", KINGS_DAMAGE), BANNER_TIME);
    getPlayer()->dead(true);
    delayRun(1.5f, [this] { loseFight(); });
}

void StageEnd_2Layer::reassembleVell() {
    playSound("Audio_holy.mp3");
    PromptLayer& dialog = finalScene().requirePromptLayer();
    GameObject* vell = dialog.getVell();
    vell->mySetSpriteFrame("Prompt_vell_slice_all.png");
    // Hides the separate slices, now that the parent shows the whole picture. The circle is added
    // afterwards, or this loop would hide it too.
    for (Node* child : vell->getChildren()) {
        child->setVisible(false);
    }
    auto* glory =
        addTo(vell, GameObject::create("Prompt_vell_slice_circle.png"), centered(vell->getCenter()), 1);
    glory->runAction(repeatForever(sequence(appear(), delay(0.3f), vanish(), delay(0.3f))));
    delayRun(2.5f, [glory] {
        glory->stopAllActions();
        glory->setVisible(false);
    });
    // Called at once, while the circle is still blinking.
    dialog.setEndingMode(finalScene());
}

}  // namespace game
