/*
 * Shows a book whose second page asks the player to pick one of four suspects, and hides the real
 * way to win in the prompt layer. On the page, boxes and labels both go through checkBoxTouched,
 * and confirming a choice merely crosses it out, whichever it is. The scene adds a button of its
 * own beneath a figure of the prompt layer, and that button leads to gotoWin.
 */
#include "stages/chapter4/Stage4_2Layer.h"

#include "stage/PromptLayer.h"
#include "stages/patterns/WrongAnswer.h"

namespace game {

REGISTER_SCENE(Stage4_2Scene);

namespace {

// Pages are counted from 0, so this is the second one.
constexpr int SUSPECTS_PAGE = 1;
constexpr std::string_view LETTERS = "ABCD";

MyButton* createAnswerButton(const std::string& titleKey, Size size, MyButton::Handler clicked) {
    return MyButton::create({.picture = "MyDialog_btn.png",
                             .capInsets = PLAIN_BUTTON_INSETS,
                             .size = size,
                             .title = localized(titleKey),
                             .fontSize = 20,
                             .zoomsWhenPressed = true},
                            std::move(clicked));
}

}  // namespace

void Stage4_2Layer::initPageN(int n) {
    const PageTexts texts = addPageTexts(n, "STAGE4_2_PAGE");
    if (n == SUSPECTS_PAGE) {
        initPage1(texts);
    } else {
        initPage0(texts);
    }
}

// The suspects are the last page.
void Stage4_2Layer::pageTurned() {
    getNextPageBtn()->setInvisableAndUntouchable(true);
}

void Stage4_2Layer::initPage0(const PageTexts& texts) {
    texts.left->setFontSize(40);
    texts.left->setAlignment(HAlign::Center, VAlign::Center);
}

void Stage4_2Layer::initPage1(const PageTexts& texts) {
    addTo(leftPage(SUSPECTS_PAGE), GameObject::create("Stage4_book2_stone.png"),
          centered(getBook()->getCenter()), 1);

    // The first box goes 30 below the text itself, so a longer translation pushes the list down.
    // With the label's top at 400 and a text 120 high, the boxes stand at 250, 217, 184 and 151.
    Vec2 boxCenter{texts.right->getMinX() + 15,
                   texts.right->getMaxY() - texts.right->getTextSize().height - 30};
    for (int index = 0; index < std::ssize(LETTERS); ++index) {
        addSuspect(index, boxCenter);
        boxCenter.y -= 33;
    }
    // Comes after all boxes exist and selects the first, so that nameChossed finds a selected box
    // even if the player has touched none.
    checkBoxTouched(0);

    MyButton* sure = createAnswerButton("SURE", {80, 35}, [this] { nameChossed(); });
    addTo(rightPage(SUSPECTS_PAGE), sure, centered(548, 127));
}

void Stage4_2Layer::addSuspect(int index, Vec2 boxCenter) {
    // Box and label share this handler, so a tap on the name selects as well. Index 1 gives the
    // letter B and the text key STAGE4_2_MAN_2.
    const auto select = [this, index] { checkBoxTouched(index); };
    auto* box = create<MyCheckBox>();
    box->loadTextures("Toggle_bk.png", "Toggle_in.png");
    box->checkBoxTouchedFunc = select;
    checkBoxes_.push_back(addTo(rightPage(SUSPECTS_PAGE), box, centered(boxCenter), 1));

    const std::string name = localized(formatText("STAGE4_2_MAN_%d", index + 1));
    auto* label = MyLabelTTF::create(formatText("%s.%s", LETTERS.substr(index, 1), name), {.size = 20});
    label->clickSound = CLICK_SOUND;
    label->setTouchedFunc(select);
    addTo(rightPage(SUSPECTS_PAGE), label, leftMiddle(box->getMaxX() + 10, boxCenter.y), 1);
}

// Makes the boxes exclusive by setting each one anew. Touching the selected box again leaves it
// selected, so there is no state without a choice.
void Stage4_2Layer::checkBoxTouched(int index) {
    for (MyCheckBox* box : checkBoxes_) {
        box->setSelected(box == checkBoxes_[index]);
    }
}

void Stage4_2Layer::nameChossed() {
    // Dereferenced without a check, which relies on exactly one box being selected at any time.
    const MyCheckBox* box = *std::ranges::find_if(checkBoxes_, &MyCheckBox::isSelected);
    crossOutAnswer(*this, *box);
}

void Stage4_2Scene::showPromptLayer() {
    BaseStageScene::showPromptLayer();
    reportAchievement("Realist");
}

void Stage4_2Scene::initPromptLayer() {
    // The base class goes first, because the rest needs the prompt layer and its figure.
    BaseStageScene::initPromptLayer();
    const GameObject* vell = getPromptLayer()->getVell();
    const int z = vell->getLocalZOrder();
    MyButton* itIsHim = createAnswerButton("STAGE4_2_IT_IS_HIM", {90, 38}, [this] { accuseVell(); });
    // Button and arrow join the figure's parent, so its coordinates apply to them directly. The
    // arrow stands on the button, overlapping its top edge by 2.
    addTo(vell->getParent(), itIsHim, centered(vell->getMidX(), vell->getMinY() - 60), z);
    addTo(vell->getParent(), GameObject::create("Prompt_arrow_up.png"),
          middleBottom(vell->getMidX(), itIsHim->getMaxY() - 2), z);
}

void Stage4_2Scene::accuseVell() {
    getPromptLayer()->hide();
    // The delay runs on the scene and not on the prompt layer being hidden, and leaves a second
    // before the win.
    runAction(sequence(delay(1), call([this] { getStageLayer()->gotoWin(); })));
}

}  // namespace game
