#pragma once

#include "widgets/MyLabelTTF.h"
#include "widgets/Panel.h"

namespace game {

class TalkBox;

/// Whoever runs the script that a talk box belongs to.
class TalkBoxListener {
public:
    virtual ~TalkBoxListener() = default;
    virtual void talkBoxSaidGoOn(TalkBox* box) = 0;
};

/// The side of the screen that a bubble's speaker is on.
enum class Side { Left, Right };

/// A speech bubble of scripted dialogue. It types its text; a tap anywhere, or the space key, first finishes
/// the typing and then goes on. Scripts keep their step in its stage tag, and reuse it for the next line.
class TalkBox : public Panel {
public:
    /// The corner that the position stands for.
    enum class AnchorType { RightBottom, LeftBottom };

    TalkBox(float width, const std::string& picture, Rect capInsets);
    bool init() override;

    static TalkBox* create(float width, Side side, bool altStyle);
    static TalkBox* create(float width, const std::string& picture, Rect capInsets);

    void setStageLayer(TalkBoxListener* listener) { stageLayer_ = listener; }
    void setDirection(Side side) { direction_ = side; }
    /// Turns a bubble made for a side to a speaker on that side, with that side's picture, and hangs it by
    /// its lower corner on that side: for a speaker who has come too near the screen's edge.
    void turnTo(Side side);
    void setAnchorType(AnchorType type);
    /// Also where every show() puts the bubble back to.
    void setPosition(Vec2 position);
    /// Moves the bubble down, if need be, so that its top stays 35 points under the screen's. show() does
    /// this unless `autoBalance` is off.
    void keepBelowTop();
    /// Lays the bubble out for the text, which stays unseen until show(). A width above 0 replaces the
    /// bubble's.
    void setContent(const std::string& text, float width = -1, HAlign hAlign = HAlign::Left,
                    VAlign vAlign = VAlign::Top);
    /// The speaker's face at the bubble's top corner. An empty name changes nothing.
    void setEmojiFile(const std::string& file);

    MyLabelTTF* getContentLabel() const { return contentLabel_; }
    Sprite* getEmoji() const { return emoji_; }
    Sprite* getBtnGoOn() const { return btnGoOn_; }

    void show(float fadeTime, bool typewriter = true, bool animated = true, float interval = 0.1f);
    void showFull();
    void hide(float time);
    bool isShowing() const { return isShowing_; }
    bool canGoOn() const { return isShowing_ && shownCount_ >= characterCount(); }
    bool isTypeWriterRunning() const { return shownCount_ > 0 && shownCount_ < characterCount(); }

    void update(float dt) override;

    bool goOnEnabled = true;
    /// Rises into view instead of sliding in from its side.
    bool showFromBottom = false;
    /// Keeps the bubble on the screen.
    bool autoBalance = true;
    bool canSkipTyping = true;
    bool keepAfterGoOn = false;
    /// The second set of pictures, which has the face on the other corner.
    bool altStyle = false;
    /// Counts only if set before the first setContent().
    float fontSize = 22;
    Callback<> goOnFunc;
    Callback<> typeFinishedFunc;

private:
    int characterCount() const;
    void layOut();
    void placeEmoji();
    bool narrowToScreen();
    void balance();
    void slideIn(float fadeTime);
    void typeNext();
    void finishTyping();
    void tapped();

    TalkBoxListener* stageLayer_ = nullptr;
    MyLabelTTF* contentLabel_ = nullptr;
    Sprite* emoji_ = nullptr;
    Sprite* btnGoOn_ = nullptr;
    ActionPtr fade_;
    std::string text_;
    int shownCount_ = 0;
    Side direction_ = Side::Left;
    float boxWidth_;
    bool isShowing_ = false;
    bool hasSidePictures_ = false;
    Vec2 anchorPosition_;
};

}  // namespace game
