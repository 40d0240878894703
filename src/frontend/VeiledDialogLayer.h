#pragma once

#include "widgets/Panel.h"

namespace game {

/// A dialog in the middle of a white veil, which takes every touch while the dialog is up.
class VeiledDialogLayer : public Layer {
public:
    void show();
    void hide();
    bool isShowing() const { return isShowing_; }

protected:
    VeiledDialogLayer();

    /// Takes a panel that has its final size.
    void setDialog(Panel* dialog);

private:
    void setDialogVisible(bool visible);

    Panel* dialog_ = nullptr;
    LayerColor* whiteLayer_;
    bool isShowing_ = false;
};

}  // namespace game
