/*
 * Marks a wrong answer with a sound and a cross, then fails the stage.
 */
#include "stages/patterns/WrongAnswer.h"

namespace game {

void crossOutAnswer(BaseStageLayer& layer, const Node& checkBox) {
    playSound("Audio_error.mp3");
    // As a sibling of the check box, the cross can use its coordinates directly.
    GameObject* cross = addTo(checkBox.getParent(), GameObject::create("RedCross.png"),
                              centered(checkBox.getPosition() + Vec2{60, 0}), 2);
    cross->setScale(0.8f);
    cross->runAction(
        sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 1), delay(0.7f), call([&layer] { layer.gotoFail(); })));
}

}  // namespace game
