#pragma once

#include <array>

#include "objects/GameObject.h"
#include "widgets/Panel.h"

namespace game {

class PromptLayer;

/// The five artifacts in a row, numbered from 1. A tap picks one to be thrown, after which the others no
/// longer answer. While the hint dialog is open, they can instead be dragged onto Vell's picture there.
class VellPieceBar : public Panel {
public:
    explicit VellPieceBar(PromptLayer& dialog);
    bool init() override;

    Callback<int> thrownFunc;
    /// The last piece is in its place.
    Callback<> completedFunc;

private:
    struct Piece {
        int number = 0;
        Vec2 slot;
        GameObject* sprite = nullptr;
        bool pulledOut = false;
        bool placed = false;
    };

    void addPiece(Piece& piece);
    bool canTake(const Piece& piece, const Touch& touch) const;
    bool isOnOpenDialog(const Touch& touch) const;
    void drag(Piece& piece, const Touch& touch);
    void placeOnVell(Piece& piece);
    void letGo(Piece& piece, const Touch& touch);
    static void putBack(Piece& piece);

    PromptLayer& dialog_;
    std::array<Piece, 5> vellPieces_;
    bool pieceThrown_ = false;
};

}  // namespace game
