#pragma once

#include <map>

#include "stage/BaseStageScene.h"
#include "widgets/MyLabelTTF.h"

namespace game {

inline constexpr const char* BOOK_MUSIC = "Audio_bgm_evil_spells.mp3";

/// A stage that is an open book under a "next page" button. The stage says what is on a page; a page is built
/// when it is first opened and keeps whatever is added to it.
class PagedBookLayer : public BaseStageLayer {
public:
    void initStageWithoutPhysics() override;

protected:
    // In the book's space, which is also that of every page layer.
    static constexpr Vec2 LEFT_TEXT_CENTER{181, 244};
    static constexpr Vec2 RIGHT_TEXT_CENTER{468, 244};
    static constexpr int Z_TEXT = 4;

    struct PageTexts {
        MyLabelTTF* left = nullptr;
        MyLabelTTF* right = nullptr;
    };

    /// Fills the two empty layers of page n.
    virtual void initPageN(int n) = 0;
    virtual void nextPageClicked();
    /// A turn has finished, in either direction.
    virtual void pageTurned() {}
    /// The page has been turned back to, and the leaf is about to fall.
    virtual void turnedBackTo(int /*page*/) {}
    /// Only while canFlipBack().
    void flipBack();
    bool canFlipBack() const { return curPage_ > 0 && !turning_; }

    static LabelStyle pageTextStyle(Color color = BLACK);
    /// The texts of the keys PREFIX_n_LEFT and PREFIX_n_RIGHT.
    PageTexts addPageTexts(int n, const std::string& keyPrefix) const;

    GameObject* getBook() const { return book_; }
    MyButton* getNextPageBtn() const { return nextPageBtn_; }
    int getCurPage() const { return curPage_; }
    Layer* leftPage(int n) const { return leftPages_.at(n); }
    Layer* rightPage(int n) const { return rightPages_.at(n); }

private:
    void buildPageIfNew(int n);
    void showCurPage(bool shown) const;
    /// Plays the frames of a leaf that comes down on `covered`, and then shows the current page.
    void turnLeaf(const std::vector<std::string>& frames, Layer* covered);

    GameObject* book_ = nullptr;
    MyButton* nextPageBtn_ = nullptr;
    int curPage_ = 0;
    std::map<int, Layer*> leftPages_;
    std::map<int, Layer*> rightPages_;
    bool turning_ = false;
};

}  // namespace game
