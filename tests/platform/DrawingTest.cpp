/*
 * Draws tiny frames on a software canvas and compares single pixels. Quads are collected in a
 * DrawList, in units counted from the bottom left; the Canvas scales them to its own size, keeps
 * the proportions and leaves black bars at the sides. pixelAt counts its rows from the top, so the
 * bottom of a frame is the last row. Pictures take the real way in, saved as PNG files in a
 * scratch folder and loaded from there. A frame has to be reset to its size before quads are
 * added.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/FileStorage.h"
#include "platform/Png.h"
#include "platform/ScratchFolder.h"
#include "support/HeadlessPlatform.h"
#include "support/Printers.h"

namespace {

using namespace engine;
using namespace platform;

Surface makeRow(const std::vector<Uint32>& pixels) {
    Surface row(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.size()), 1, 0, PixelImage::FORMAT));
    // The pixels can be copied in one run because there is just one row, so padding at a row's end
    // does not matter.
    std::ranges::copy(pixels, static_cast<Uint32*>(row->pixels));
    return row;
}

class Drawing : public testing::Test {
protected:
    std::string savePng(const std::vector<Uint32>& pixels) {
        // The name is the same for each picture, so a second call overwrites the first file.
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
    // A 10 by 10 frame on 40 by 20 pixels is doubled and fills columns 10 to 29. The clip reaches
    // from x = -5 to 5 and from y = 0 to 2, which leaves red in columns 10 to 19 of rows 16 to 19.
    EXPECT_EQ(canvas.pixelAt(9, 19), BLACK);
    EXPECT_EQ(canvas.pixelAt(10, 19), RED);
    EXPECT_EQ(canvas.pixelAt(19, 16), RED);
    EXPECT_EQ(canvas.pixelAt(19, 15), WHITE);
    EXPECT_EQ(canvas.pixelAt(20, 19), WHITE);
    EXPECT_EQ(canvas.pixelAt(30, 0), BLACK);
}

TEST_F(Drawing, ABackgroundFillsTheScreenButNotTheBars) {
    frame.reset({10, 10});
    frame.addQuad({}, frame.screen(), RED);
    frame.addQuad({}, {0, 0, 5, 5}, WHITE);
    Canvas fitting({10, 10});
    fitting.draw(frame);
    EXPECT_EQ(fitting.pixelAt(0, 0), RED);
    EXPECT_EQ(fitting.pixelAt(0, 9), WHITE);
    Canvas wide({20, 10});
    wide.draw(frame);
    // At 20 by 10 the scale stays 1 and each bar is 5 pixels wide, so red begins at column 5.
    EXPECT_EQ(wide.pixelAt(4, 0), BLACK);
    EXPECT_EQ(wide.pixelAt(5, 0), RED);
}

TEST_F(Drawing, TakesExactlyTheAskedPixelsOfASheetOnOneCanvasAfterAnother) {
    constexpr Uint32 WIDTH = 200;
    std::vector<Uint32> shades(WIDTH);
    // Counting up from opaque black changes the blue part alone, as 200 shades fit into one byte.
    // Each pixel's blue is thus its own index.
    std::ranges::generate(shades, [shade = 0xFF000000U]() mutable { return shade++; });
    const auto sheet = PixelImage::fromPng(savePng(shades));
    // For first = 7 the canvas must show exactly the blues 7 and 8; sampling that strays into a
    // neighbour would give another value. The sheet outlives each canvas and has to work with the
    // next.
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

TEST_F(Drawing, TurnsAndMirrorsAPictureEveryWay) {
    std::vector<Uint32> redThenWhite(8, 0xFFFFFFFF);
    std::fill_n(redThenWhite.begin(), 4, 0xFFFF0000);
    const auto image = PixelImage::fromPng(savePng(redThenWhite));
    for (const Vec2 along : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
        for (const float mirror : {1.0f, -1.0f}) {
            // The second axis is the first turned by a quarter, and a mirror of -1 reverses it.
            // The picture's centre goes to (4, 4), the middle of the canvas.
            const Transform turned{along, Vec2{-along.y, along.x} * mirror, {4, 4}};
            frame.reset({8, 8});
            frame.addQuad(turned, {-4, -4, 8, 8}, WHITE, image.get(), {0, 0, 1, 1});
            Canvas canvas({8, 8});
            canvas.draw(frame);
            for (const Vec2 spot : {Vec2{-2.5f, 2.5f}, Vec2{2.5f, 2.5f}, Vec2{-2.5f, -2.5f}}) {
                const Vec2 seen = turned.apply(spot);
                // The left half is red, with green 0, and the right half white, with green 255.
                // Turned upwards and not mirrored, the spot (-2.5, 2.5) lands on (1.5, 1.5), which
                // is column 1 and row 6 from the top, and is red.
                EXPECT_EQ(canvas.pixelAt(static_cast<int>(seen.x), static_cast<int>(8 - seen.y)).g < 128,
                          spot.x < 0)
                    << along << " mirrored by " << mirror;
            }
        }
    }
}

TEST_F(Drawing, ASharpPictureKeepsItsPixelsWhereTheSameOneBesideItBlendsThem) {
    const auto image = PixelImage::fromPng(savePng({0xFF000000, 0xFFFFFFFF}));
    frame.reset({16, 1});
    frame.addQuad({}, {0, 0, 8, 1}, WHITE, image.get(), {0, 0, 1, 1}, Filter::Sharp);
    frame.addQuad({}, {8, 0, 8, 1}, WHITE, image.get(), {0, 0, 1, 1});
    Canvas canvas({16, 1});
    canvas.draw(frame);
    std::string seen;
    for (int x = 0; x < 16; ++x) {
        const Uint8 shade = canvas.pixelAt(x, 0).r;
        // Any shade between black and white is a blend and becomes a dash.
        seen += shade == 0 ? 'B' : shade == 255 ? 'W' : '-';
    }
    EXPECT_EQ(seen.substr(0, 8), "BBBBWWWW");
    EXPECT_NE(seen.substr(8).find('-'), std::string::npos) << seen;
}

TEST_F(Drawing, ClearPixelsTakeTheColourOfTheShapeBesideThem) {
    const auto image = PixelImage::fromPng(savePng({0, 0xFFFFEEDD, 0}));
    // Filled with ones, so that a pixel the renderer leaves untouched cannot pass for a result.
    const Surface copy = makeRow({1, 1, 1});
    const std::shared_ptr<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(copy.get()), SDL_DestroyRenderer);
    // Without blending the copy shows the texture's own values, including the colour of pixels
    // whose alpha is 0. That colour matters when a picture is scaled, since filtering mixes it
    // into the edge of the shape.
    SDL_SetTextureBlendMode(image->textureFor(renderer), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), image->textureFor(renderer), nullptr, nullptr);
    // Drawing commands may be queued, so they are carried out before the pixels are read.
    SDL_RenderPresent(renderer.get());
    const auto* pixels = static_cast<Uint32*>(copy->pixels);
    EXPECT_EQ(std::vector(pixels, pixels + 3), (std::vector<Uint32>{0x00FFEEDD, 0xFFFFEEDD, 0x00FFEEDD}));
}

TEST_F(Drawing, APictureWhosePixelsWereReleasedIsDrawnAgain) {
    const auto image = PixelImage::fromPng(savePng({0xFFFF0000}));
    frame.reset({1, 1});
    frame.addQuad({}, {0, 0, 1, 1}, WHITE, image.get(), {0, 0, 1, 1});
    Canvas canvas({1, 1});
    canvas.draw(frame);
    // The picture has been drawn once by now, and the same canvas has to manage again without its
    // pixels.
    image->releasePixels();
    canvas.draw(frame);
    EXPECT_EQ(canvas.pixelAt(0, 0), RED);
}

TEST_F(Drawing, PicturesDecodeAsTheyDoWithSdlImage) {
    const auto pixelsOf = [](const Surface& surface) {
        const auto* first = static_cast<Uint32*>(surface->pixels);
        // Reads all rows as one run, which relies on 32-bit rows having no padding.
        return std::vector(first, first + std::ptrdiff_t{surface->w} * surface->h);
    };
    // Between them they use every filter, with and without alpha.
    for (const char* name : {"Achievement_logo_sheet.png", "Tiles.png", "StageSimple_block_bottom.png"}) {
        const std::string path = support::MemoryStorage().resourceFolder() + "/" + name;
        const Surface loaded(IMG_Load(path.c_str()));
        const Surface expected(SDL_ConvertSurfaceFormat(loaded.get(), PixelImage::FORMAT, 0));
        const Surface decoded = decodePng(path);
        ASSERT_TRUE(expected && decoded) << name;
        // Compared inside EXPECT_TRUE, so that a failure prints the name and not every pixel.
        EXPECT_TRUE(pixelsOf(decoded) == pixelsOf(expected)) << name;
    }
}

TEST_F(Drawing, ADamagedPictureIsRefusedOrLeftOut) {
    std::string png = FileStorage("", "").read(savePng({0xFFFFFFFF})).value();
    EXPECT_FALSE(PixelImage::fromPng(folder.pathOf("missing.png")));
    // The closing IEND chunk of a PNG takes 12 bytes, so without the last 9 it is incomplete and
    // the file is refused on loading.
    EXPECT_FALSE(PixelImage::fromPng(folder.write("short.png", png.substr(0, png.size() - 9))));

    // Eight bytes replace eight, so the chunk keeps its length and only the start of the
    // compressed data is spoilt.
    png.replace(png.find("IDAT"), 8, "IDAT????");
    const auto rotten = PixelImage::fromPng(folder.write("rotten.png", png));
    frame.reset({1, 1});
    frame.addQuad({}, {0, 0, 1, 1}, WHITE, rotten.get(), {0, 0, 1, 1});
    Canvas canvas({1, 1});
    canvas.draw(frame);
    // A quad without a picture would be plain white. Black therefore shows that the damaged
    // picture was accepted at first and then left out of the drawing.
    EXPECT_EQ(canvas.pixelAt(0, 0), BLACK);
}

}  // namespace
