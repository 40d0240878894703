#pragma once

#include "stages/chapter1/DuelLayer.h"

namespace game {

struct FairDuelSpec {
    DuelSpec duel;
    HAlign firstSentenceAlign = HAlign::Center;
    /// Seconds from the epilogue's 100% to the next hero.
    float restAfterLoading = 1;
};

/// A duel by the rules: the hero attacks or defends, and dies of either. That is no failure of the player's,
/// so instead of the overlay there is an epilogue, which loads the next hero.
class FairDuelLayer : public DuelLayer {
public:
    explicit FairDuelLayer(const FairDuelSpec& spec)
        : DuelLayer(spec.duel),
          firstSentenceAlign_(spec.firstSentenceAlign),
          restAfterLoading_(spec.restAfterLoading) {}

    void talkBoxSaidGoOn(TalkBox* box) override;
    void gotoFail() override;

protected:
    /// Ends in monsterAttack.
    virtual void heroAttack() = 0;
    virtual void monsterRages();

    static ActionPtr flush();
    /// A charging figure takes the hero's place until it is withdrawn.
    GameObject* createAttacker(int z);
    ActionPtr dash() const;
    void withdraw(GameObject* attacker);

private:
    void showFightMenu();
    void heroDefencse();
    void raiseShield();
    void showSentence1();
    void showSentence2();
    void showPercentage();
    void showNewCharactor();
    void leave();

    HAlign firstSentenceAlign_;
    float restAfterLoading_;
};

}  // namespace game
