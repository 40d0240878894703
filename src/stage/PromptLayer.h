#pragma once

#include "objects/GameObject.h"
#include "stage/PromptHost.h"
#include "widgets/MyButton.h"
#include "widgets/TalkBox.h"

namespace game {

class PromptPages;
class PromptPaySide;

/// The hint dialog. The stage's hint pictures cost either coins or a great many slaps on Vell's face.
/// In the final stage it has an ending mode (PromptLayerEnding.cpp), in which Vell answers back.
class PromptLayer : public Layer {
public:
    explicit PromptLayer(PromptHost& host);

    void show();
    void hide();
    bool isShowing() const { return isShowing_; }
    GameObject* getVell() const { return vell_; }
    Panel* getMainFrame() const { return mainFrame_; }
    MyButton* getBackBtn() const { return backBtn_; }

    /// For good: the coins go, and each slap gets one of Vell's last lines.
    void setEndingMode(PromptEndingHost& host);
    /// Has the dialog slap Vell by itself until he breaks.
    void notForgive();

    /// Demonstrates the slap at the next show. Set for the first few dialogs that a player ever gets.
    bool needIntroAnim = false;
    Callback<> catTouchedFunc;

private:
    void initBackdrop();
    void initHeading();
    void initSlapSide();
    void initPaySide();
    void initSlapGesture();
    void takeIntroDemo();
    void beginAnim();
    void setControlsEnabled(bool enabled);

    void slap(bool toRight);
    void showSlap(bool toRight);
    void refreshCountRemainLabel();
    void showPromptContent();

    void refreshEndTalkBox();
    void playerSlapEnd();
    void autoSlap();
    void vellDamaged();

    PromptHost& host_;
    LayerColor* blackLayer_ = nullptr;
    Panel* mainFrame_ = nullptr;
    GameObject* titleBook_ = nullptr;
    MyLabelTTF* descLbl_ = nullptr;
    LayerColor* sep_ = nullptr;
    GameObject* vell_ = nullptr;
    GameObject* cuff_ = nullptr;
    GameObject* arrow_ = nullptr;
    GameObject* finger_ = nullptr;
    MyLabelTTF* countRemainLabel_ = nullptr;
    MyLabelTTF* slapTipsLabel_ = nullptr;
    PromptPaySide* rightLayer_ = nullptr;
    MyButton* backBtn_ = nullptr;
    /// Null unless the pictures are open.
    PromptPages* promptContentLayer_ = nullptr;
    bool isShowing_ = false;
    bool slapEnabled_ = true;
    int slapsLeft_;
    int lastTipIndex_ = -1;

    /// Null outside the ending mode.
    PromptEndingHost* endingHost_ = nullptr;
    TalkBox* endTalkBox_ = nullptr;
    GameObject* blood_ = nullptr;
    int talkIndex_ = 0;
    int bloodStage_ = 0;
};

}  // namespace game
