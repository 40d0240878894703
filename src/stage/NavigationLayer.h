#pragma once

#include "objects/GameObject.h"
#include "widgets/MyButton.h"
#include "widgets/MyLabelTTF.h"
#include "widgets/Panel.h"

namespace game {

/// The IQ certificate that ends an attempt, won or lost: a card on a veil, with a face, the figure and one
/// button, which the space key presses too.
class NavigationLayer : public Layer {
public:
    /// Lightens the frame in which an overlay is first built.
    static void preload();

    struct Content {
        const char* buttonTitleKey;
        /// With a %d for the face's number.
        const char* emojiPattern;
        int emojiCount;
    };

    NavigationLayer(const Content& content, Callback<> confirmed);

    virtual void show(int currentIQ);
    void hide();
    bool isShown() const { return shown_; }
    /// Replaces what the button does once it has hidden the overlay.
    void setConfirmedFunc(Callback<> confirmed) { confirmed_ = std::move(confirmed); }
    /// Hangs the replay button below the card.
    void initDropBtnWithReplay(const Callback<>& replayFunc);

    Panel* getMainFrame() const { return mainFrame_; }
    GameObject* getEmoji() const { return emoji_; }
    MyLabelTTF* getIQCountLabel() const { return iqCountLabel_; }
    MyButton* getButton() const { return button_; }

private:
    void initBKG();
    void initAvatar();
    void initCertificate();
    void refreshEmoji();
    void enableButtons(bool enabled);
    void confirm();

    Content content_;
    Callback<> confirmed_;
    Panel* mainFrame_;
    LayerColor* blackLayer_ = nullptr;
    GameObject* emoji_ = nullptr;
    MyLabelTTF* iqCountLabel_ = nullptr;
    MyButton* button_ = nullptr;
    MyButton* dropBtn_ = nullptr;
    bool shown_ = false;
    int lastEmojiIndex_ = -1;
};

}  // namespace game
