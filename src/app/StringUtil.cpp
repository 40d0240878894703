#include "app/StringUtil.h"

#include <algorithm>

#include "app/Common.h"

namespace game {

namespace {

// Any byte but a UTF-8 continuation starts a character, so an accented letter or an emoji counts once and
// is never cut in half, where a rule of one byte or three would split them; Latin and Chinese count the same.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

}  // namespace

int StringUtil::getRealLengh(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string StringUtil::getContentByLength(std::string_view text, int count) {
    const auto isBeyond = [&count](char byte) { return startsCharacter(byte) && count-- <= 0; };
    return {text.begin(), std::ranges::find_if(text, isBeyond)};
}

bool StringUtil::cutToBytes(std::string& text, std::size_t most) {
    if (text.size() <= most) {
        return false;
    }
    std::size_t end = most;
    while (end > 0 && !startsCharacter(text[end])) {
        --end;
    }
    text.resize(end);
    return true;
}

float StringUtil::getStringHeightByWidth(const std::string& text, float fontSize, float width) {
    return create<Label>(text, LabelStyle{.size = fontSize, .dimensions = {width, 0}})
        ->getContentSize()
        .height;
}

}  // namespace game
