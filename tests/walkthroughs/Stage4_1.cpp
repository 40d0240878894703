/*
 * Solves the book's code lock: it uncovers four digits, sorts them from high to low and types
 * them, then gets rid of the bomb that comes up and swipes the cover open. The digits are read off
 * the labels on the scrips, so the code need not be known beforehand.
 */
#include "walkthroughs/Stage4_1.h"

namespace support {

using engine::Vec2;

namespace stage4_1 {

namespace {

/// The digit that has come to light on a scrip.
char digitOn(Driver& player, const std::string& scrip) {
    for (engine::Node* child : player.findPicture(scrip).getChildren()) {
        if (const auto* label = dynamic_cast<engine::Label*>(child)) {
            return label->getString().front();
        }
    }
    player.fail("found no digit on " + scrip);
}

std::string findCode(Driver& player) {
    player.tapPicture("Stage4_book_scrip_crevice.png");
    // The braces make a string of this one character.
    std::string code{digitOn(player, "Stage4_book_scrip_crevice.png")};
    for (const char* scrip :
         {"Stage4_scrip_dot.png", "Stage4_scrip_triangle.png", "Stage4_scrip_square.png"}) {
        pullScrip(player, scrip);
        code += digitOn(player, scrip);
    }
    pullScrip(player, "Stage4_scrip_func_dec.png");  // it says: downhill
    // Digits found as 2, 7, 1, 5 become 7521.
    std::ranges::sort(code, std::greater{});
    return code;
}

}  // namespace

void pullScrip(Driver& player, const std::string& picture) {
    const engine::Rect scrip = player.waitForPicture(picture).getWorldBoundingBox();
    const Vec2 tip{scrip.maxX() - 20, scrip.middle().y};
    player.drag(tip, tip + Vec2{80, 0});
}

void typeCode(Driver& player, std::string_view digits) {
    const std::vector<engine::Node*> keys = player.findPictures("Stage4_btn.png");
    for (const char digit : digits) {
        // The keys must be found in the order 1, 2, 3 and so on: digit 7 taps the key at index 6,
        // and a 0 would make at() throw.
        player.tap(*keys.at(digit - '1'));
    }
}

void disposeOfBomb(Driver& player) {
    const Vec2 bomb = player.placeOf(player.waitForPicture("Stage4_screen_bomb.png"));
    player.drag(bomb, bomb + Vec2{-270, -60});
    player.wait(0.5f);
}

}  // namespace stage4_1

using namespace stage4_1;

void playStage4_1(Driver& player) {
    typeCode(player, findCode(player));
    disposeOfBomb(player);
    const Vec2 cover = player.placeOf(player.waitForPicture("Stage4_book.png"));
    player.swipe(cover + Vec2{150, 0}, cover - Vec2{100, 0});
    player.waitForWin();
}

}  // namespace support
