#include "stages/patterns/ArtifactShrine.h"

#include "stage/BaseStageScene.h"
#include "widgets/MyDialogWithImage.h"

namespace game {

namespace {

constexpr int SHRINE_Z = 10;
/// Behind the map, so that the box rises out of the ground.
constexpr int BOX_Z = 4;
constexpr int LIGHT_COUNT = 5;

}  // namespace

void ArtifactShrine::build(Values values) {
    values_ = std::move(values);
    base_ = layer_.addObject("Base.png", values_.base, staticSensor, SHRINE_Z);
    groundY_ = base_->getMinY();
    base_->playerBeginContactFunc = [this] {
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
    baseAlert_->stopAllActions();
    baseAlert_->setVisible(false);
}

bool ArtifactShrine::isStoppedByDeath(DeathStops step) const {
    return layer_.isResultReported() && values_.deathStops >= step;
}

void ArtifactShrine::baseTouched() {
    if (mayBeginFunc && !mayBeginFunc()) {
        return;
    }
    layer_.getDPadLayer()->setVisible(false);
    layer_.getDPadLayer()->setEnable(false, true);
    hideBaseAlert();
    walkHeroToHisPlace();
    layer_.delayRun(2, [this] { showBaseEffect(); });
}

void ArtifactShrine::walkHeroToHisPlace() {
    Player* hero = layer_.getPlayer();
    const auto arrive = [this, hero] {
        arrivedFunc();
        hero->stopAllActions();
        hero->idle(true);
        hero->setScaleX(values_.facesRightAtTheEnd ? 1 : -1);
    };
    hero->inputLocked = true;
    hero->nodeFollowsBody = false;
    // Or landing from a jump would stop the walk, as it stops all his actions.
    hero->jumpState = Player::JumpState::OnGround;
    hero->stopAllActions();
    hero->setScaleX(hero->getPositionX() < values_.standX ? 1 : -1);
    hero->runAction(hero->getWalkAction());
    hero->runAction(sequence(moveTo(1, {values_.standX, groundY_ + hero->myGetHeight() / 2}), call(arrive)));
}

void ArtifactShrine::showBaseEffect() {
    if (isStoppedByDeath(DeathStops::TheLights)) {
        return;
    }
    const int number = static_cast<int>(baseLights_.size()) + 1;
    GameObject* light =
        layer_.addScenery(formatText("Base_light_%d.png", number),
                          middleBottom(base_->getPositionX(), base_->getMinY() + 30), SHRINE_Z);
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
    GameObject* box =
        layer_.addScenery("Box_1.png", middleTop(base_->getPositionX(), base_->getMinY()), BOX_Z);
    addTo(box, GameObject::create("Wing2.png"), centered(66, 26), 2);
    addTo(box, GameObject::create("Wing2.png"), centered(-8, 26), -1)->setScaleX(-1);
    box->setOpacity(0);
    box->runAction(fadeIn(2));
    box->runAction(sequence(moveBy(3, {0, 144}), delay(0.8f), sound("Audio_gear.mp3"),
                            showPicture("Box_2.png"), delay(1),
                            call([this] { showGetArtifectMessageBox(); })));
}

void ArtifactShrine::showGetArtifectMessageBox() {
    if (isStoppedByDeath(DeathStops::Everything)) {
        return;
    }
    playSound("Audio_misc_1.mp3");
    auto* dialog = MyDialogWithImage::create(280, localized(values_.message),
                                             formatText("Vell_%d.png", values_.artifact));
    dialog->setPosition(screenCenter());
    dialog->show();
    layer_.getParentScene()->addChild(dialog, BaseStageScene::Z_BANNER);
    // On the dialog's own actions, so that it also goes when a restart takes the layer away first.
    dialog->runAction(sequence(delay(4), removeSelf()));
    layer_.delayRun(4, [this] { layer_.gotoWin(0); });
}

}  // namespace game
