/*
 * Plays the strange place: its quiz, the thumbs on Vell's card and three modes that end on the
 * stage select. Texts are found by their keys and buttons by their pictures, and the modes finish
 * by waiting for StageSelectScene.
 */
#include "walkthroughs/StrangePlace.h"

#include "frontend/StageSelectScene.h"

namespace support {

using namespace engine;

namespace {

void tapThumb(Driver& player, float scaleY, int times) {
    for (int tap = 0; tap < times; ++tap) {
        player.waitForPicture("Like.png");
        const std::vector<Node*> thumbs = player.findPictures("Like.png");
        // Both thumbs use the same picture and differ in vertical scale, 1 for like and -1 for
        // dislike. The comparison is exact, and a thumb of that scale must be on screen.
        player.tap(**std::ranges::find(thumbs, scaleY, &Node::getScaleY));
        player.wait(0.2f);
    }
}

}  // namespace

void answerQuiz(Driver& player, int questions) {
    for (int question = 1; question <= questions; ++question) {
        player.waitForTextOf(formatText("STRANGE_PLACE_DESC_%d", question));
        player.wait(0.5f);
        // Question 3 gets STRANGE_PLACE_ITEM_3_4, question 8 gets STRANGE_PLACE_ITEM_8_2.
        player.tapTextOf(formatText("STRANGE_PLACE_ITEM_%d_%d", question, question < 8 ? 4 : 2));
        player.tapTextOf("OK");
    }
    player.wait(0.2f);
}

void likeVell(Driver& player, int times) {
    tapThumb(player, 1, times);
}

void dislikeVell(Driver& player, int times) {
    tapThumb(player, -1, times);
}

void playSimpleMode(Driver& player) {
    player.restart();
    player.tapPicture("Thumb_back.png");
    player.waitForScene<game::StageSelectScene>();
}

void playHardMode(Driver& player) {
    player.wait(1);
    player.tapPicture("AndroidDialog_ok.png");
    player.waitForScene<game::StageSelectScene>();
}

void playRichMode(Driver& player) {
    player.tapTextOf("YES");
    const Vec2 secondOffer = player.placeOf(player.waitForTextOf("RICH_TIP_2"));
    player.drag(secondOffer, secondOffer + Vec2{0, 100});
    // Takes the first node that reads YES, however many do; there must be at least one.
    player.tap(*nodesWhere(withText(player.textOf("YES"))).front());
    player.wait(1);
    player.tapTextOf("OK");
    player.waitForScene<game::StageSelectScene>();
}

}  // namespace support
