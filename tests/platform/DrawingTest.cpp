#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/FileStorage.h"
#include "platform/ScratchFolder.h"
#include "support/Printers.h"

namespace {

using namespace engine;
using namespace platform;

Surface makeRow(const std::vector<Uint32>& pixels) {
    Surface row(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.size()), 1, 0, PixelImage::FORMAT));
    std::ranges::copy(pixels, static_cast<Uint32*>(row->pixels));
    return row;
}

class Drawing : public testing::Test {
protected:
    std::string savePng(const std::vector<Uint32>& pixels) {
        std::string path = folder.pathOf("row.png");
        IMG_SavePNG(makeRow(pixels).get(), path.c_str());
        return path;
    }

    support::ScratchFolder folder;
    DrawList frame;
};

TEST_F(Drawing, StaysWithinItsClipAndOffTheBars) {
    frame.reset({10, 10});
    frame.addQuad({}, {-50, -50, 100, 100}, WHITE);
    frame.setClip(Rect{-5, 0, 10, 2});
    frame.addQuad({}, {-50, -50, 100, 100}, RED);
    Canvas canvas({40, 20});
    canvas.draw(frame);
    EXPECT_EQ(canvas.pixelAt(9, 19), BLACK);
    EXPECT_EQ(canvas.pixelAt(10, 19), RED);
    EXPECT_EQ(canvas.pixelAt(19, 16), RED);
    EXPECT_EQ(canvas.pixelAt(19, 15), WHITE);
    EXPECT_EQ(canvas.pixelAt(20, 19), WHITE);
    EXPECT_EQ(canvas.pixelAt(30, 0), BLACK);
}

TEST_F(Drawing, TakesExactlyTheAskedPixelsOfASheetOnOneCanvasAfterAnother) {
    constexpr Uint32 WIDTH = 200;
    std::vector<Uint32> shades(WIDTH);
    std::ranges::generate(shades, [shade = 0xFF000000U]() mutable { return shade++; });
    const auto sheet = PixelImage::fromPng(savePng(shades));
    for (int first = 0; first < int{WIDTH} - 1; ++first) {
        frame.reset({2, 1});
        frame.addQuad({}, {0, 0, 2, 1}, WHITE, sheet.get(),
                      {static_cast<float>(first) / WIDTH, 0, 2.0f / WIDTH, 1});
        Canvas canvas({2, 1});
        canvas.draw(frame);
        ASSERT_EQ(canvas.pixelAt(0, 0).b, first);
        ASSERT_EQ(canvas.pixelAt(1, 0).b, first + 1);
    }
}

TEST_F(Drawing, ClearPixelsTakeTheColourOfTheShapeBesideThem) {
    const auto image = PixelImage::fromPng(savePng({0, 0xFFFFEEDD, 0}));
    const Surface copy = makeRow({1, 1, 1});
    const std::shared_ptr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(copy.get()), SDL_DestroyRenderer);
    SDL_SetTextureBlendMode(image->textureFor(renderer), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), image->textureFor(renderer), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    const auto* pixels = static_cast<Uint32*>(copy->pixels);
    EXPECT_EQ(std::vector(pixels, pixels + 3), (std::vector<Uint32>{0x00FFEEDD, 0xFFFFEEDD, 0x00FFEEDD}));
}

TEST_F(Drawing, ADamagedPictureIsRefusedOrLeftOut) {
    std::string png = FileStorage("", "").read(savePng({0xFFFFFFFF})).value();
    EXPECT_FALSE(PixelImage::fromPng(folder.pathOf("missing.png")));
    EXPECT_FALSE(PixelImage::fromPng(folder.write("short.png", png.substr(0, png.size() - 9))));

    png.replace(png.find("IDAT"), 8, "IDAT????");
    const auto rotten = PixelImage::fromPng(folder.write("rotten.png", png));
    frame.reset({1, 1});
    frame.addQuad({}, {0, 0, 1, 1}, WHITE, rotten.get(), {0, 0, 1, 1});
    Canvas canvas({1, 1});
    canvas.draw(frame);
    EXPECT_EQ(canvas.pixelAt(0, 0), BLACK);
}

}  // namespace
