/*
 * Runs the closing ceremony as a chain in which each step schedules the next. A touch on the base
 * leads after half a second to the hero's walk, then to five lights, the box, the message and the
 * win. Several steps first ask whether a death has called them off; one that stops schedules
 * nothing, and so ends the chain. The callbacks hold a pointer to the shrine, so it must stay
 * where it is while they can still run.
 */
#include "stages/patterns/ArtifactShrine.h"

#include "app/Animation.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/Gifts.h"

namespace game {

namespace {

constexpr int Z_SHRINE = 10;
/// Behind the map, so that the box rises out of the ground.
constexpr int Z_BOX = 4;
constexpr int LIGHT_COUNT = 5;

}  // namespace

void ArtifactShrine::build(Values values) {
    values_ = std::move(values);
    base_ = layer_.addObject("Base.png", values_.base, staticSensor, Z_SHRINE);
    groundY_ = base_->getMinY();
    base_->playerBeginContactFunc = [this] {
        // The result is checked first, so a touch after it does not use up the trigger. The
        // trigger is never reset here: further touches do nothing, even when mayBeginFunc has
        // refused.
        if (!layer_.isResultReported() && !std::exchange(base_->triggered, true)) {
            layer_.delayRun(0.5f, [this] { baseTouched(); });
        }
    };
    // A child of the base, so that it goes wherever that goes.
    baseAlert_ = addTo(base_, GameObject::create("Base_alert.png"),
                       middleBottom(base_->getCenter().x, base_->myGetHeight() + 11));
    baseAlert_->runAction(repeatForever(sequence(vanish(), delay(0.5f), appear(), delay(0.5f))));
}

void ArtifactShrine::hideBaseAlert() {
    // The blinking must stop first, or its next appear() would show the mark again.
    baseAlert_->stopAllActions();
    baseAlert_->setVisible(false);
}

bool ArtifactShrine::isStoppedByDeath(DeathStops step) const {
    // Relies on the order of the enum: with TheLights, a death stops the lights but not the later
    // steps; with Everything it stops both, and with Nothing neither.
    return layer_.isResultReported() && values_.deathStops >= step;
}

void ArtifactShrine::baseTouched() {
    if (mayBeginFunc && !mayBeginFunc()) {
        return;
    }
    offerPad(layer_, false);
    hideBaseAlert();
    walkHeroToHisPlace();
    // The walk takes one second, which leaves another before the first light.
    layer_.delayRun(2, [this] { showBaseEffect(); });
}

void ArtifactShrine::walkHeroToHisPlace() {
    Player* hero = layer_.getPlayer();
    // The actions are stopped before idle(), so that nothing idle() starts is cut off.
    const auto arrive = [this, hero] {
        arrivedFunc();
        hero->stopAllActions();
        hero->idle(true);
        hero->setScaleX(values_.facesRightAtTheEnd ? 1 : -1);
    };
    hero->inputLocked = true;
    beginScriptedWalk(hero, values_.standX);
    // Positions are middles, so half his height above the ground puts his feet on it. The walk
    // lasts a second whatever the distance.
    hero->runAction(sequence(moveTo(1, {values_.standX, groundY_ + hero->myGetHeight() / 2}), call(arrive)));
}

void ArtifactShrine::showBaseEffect() {
    if (isStoppedByDeath(DeathStops::TheLights)) {
        return;
    }
    // The list of lights is also the step counter: the first call finds it empty and shows light
    // 1, the fifth finds four, shows light 5 and passes on to showBox().
    const int number = static_cast<int>(baseLights_.size()) + 1;
    GameObject* light =
        layer_.addScenery(formatText("Base_light_%d.png", number),
                          middleBottom(base_->getPositionX(), base_->getMinY() + 30), Z_SHRINE);
    baseLights_.push_back(light);
    playSound("Audio_light.mp3");
    light->setOpacity(0);
    const auto next = number < LIGHT_COUNT ? &ArtifactShrine::showBaseEffect : &ArtifactShrine::showBox;
    light->runAction(sequence(fadeIn(0.4f), delay(0.6f), call(std::bind_front(next, this))));
}

void ArtifactShrine::showBox() {
    if (isStoppedByDeath(DeathStops::Everything)) {
        return;
    }
    for (GameObject* light : baseLights_) {
        light->runAction(fadeOut(0.6f));
    }
    playSound("Audio_holy.mp3");
    GameObject* box = addWingedBox(layer_, middleTop(base_->getPositionX(), base_->getMinY()), Z_BOX);
    fadeInFromNothing(box, 2);
    box->runAction(sequence(moveBy(3, {0, 144}), delay(0.8f), sound("Audio_gear.mp3"),
                            showPicture("Box_2.png"), delay(1),
                            call([this] { showGetArtifectMessageBox(); })));
}

void ArtifactShrine::showGetArtifectMessageBox() {
    if (isStoppedByDeath(DeathStops::Everything)) {
        return;
    }
    Node* dialog = showGift(layer_, values_.message, formatText("Vell_%d.png", values_.artifact));
    // On the dialog's own actions, so that it also goes when a restart takes the layer away first.
    dialog->runAction(sequence(delay(4), removeSelf()));
    layer_.delayRun(4, [this] { layer_.gotoWin(0); });
}

}  // namespace game
