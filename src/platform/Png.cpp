/*
 * Decodes PNG pictures of two layouts, RGB and RGBA with eight bits a channel and no interlacing.
 * The size can be had from a file's two ends alone; decoding takes the whole file through header,
 * chunks, inflation and unfiltering. Both ways share readHeader and so its limits. Compressed rows
 * are inflated into the same workspace that receives the finished pixels, and the surface handed
 * out lies over it, so it must be used before the workspace is filled again.
 */
#include "platform/Png.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include <libdeflate.h>

#include "platform/FileSizes.h"
#include "platform/RegularFile.h"
#include "platform/Workspace.h"

namespace platform {

namespace {

using namespace std::string_view_literals;

/// The signature and the start of the header chunk.
constexpr std::string_view START = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
/// The rest of that chunk after the size: depth, colour type, compression, filtering and interlacing.
constexpr std::string_view RGB = "\x08\x02\0\0\0"sv;
constexpr std::string_view RGBA = "\x08\x06\0\0\0"sv;
// The last chunk has no content, so its name and checksum are the same in every PNG file.
constexpr std::string_view END = "IEND\xae\x42\x60\x82";
constexpr int CHECKSUM_BYTES = 4;
constexpr Uint32 LONGEST_SIDE = 16384;
// A chunk's length comes from the file and decides how much memory is set aside, so it is bounded
// first.
constexpr Uint32 LONGEST_CHUNK = 1U << 24U;
constexpr Uint32 ALPHA = 0xFF000000;

// Made only by readHeader, with both sides from 1 to LONGEST_SIDE, so they fit an int.
struct Header {
    int width;
    int height;
    bool hasAlpha;

    int bytesPerPixel() const { return hasAlpha ? 4 : 3; }
    /// Each row starts with a byte that names its filter.
    std::size_t bytesPerRow() const { return 1 + static_cast<std::size_t>(width) * bytesPerPixel(); }
};

// Always answers `count` bytes. Where the file ends early the rest are zeros, and the stream is
// left in its failed state.
std::string readBytes(std::istream& file, std::size_t count) {
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

Uint32 readBigEndian(std::istream& file) {
    Uint32 number = 0;
    for (const char byte : readBytes(file, sizeof number)) {
        // Without the cast, a byte above 0x7F could be negative and set all the higher bits.
        number = number << 8U | static_cast<Uint8>(byte);
    }
    return number;
}

std::optional<Header> readHeader(std::istream& file) {
    const std::string start = readBytes(file, START.size());
    const Uint32 width = readBigEndian(file);
    const Uint32 height = readBigEndian(file);
    const std::string layout = readBytes(file, RGBA.size());
    file.ignore(CHECKSUM_BYTES);
    if (start != START || (layout != RGB && layout != RGBA) || std::min(width, height) == 0 ||
        std::max(width, height) > LONGEST_SIDE) {
        return std::nullopt;
    }
    return Header{static_cast<int>(width), static_cast<int>(height), layout == RGBA};
}

// One compressed stream may be cut anywhere into several IDAT chunks, so their contents are joined
// before inflating. Reading past the last chunk fails the stream and ends the loop, as does a
// length over the limit; inflate then judges whether the rows are complete.
std::string readCompressedRows(std::istream& file) {
    std::string rows;
    for (Uint32 length = readBigEndian(file); file && length <= LONGEST_CHUNK; length = readBigEndian(file)) {
        const bool holdsRows = readBytes(file, 4) == "IDAT";
        const std::string content = readBytes(file, length);
        if (holdsRows) {
            rows += content;
        }
        file.ignore(CHECKSUM_BYTES);
    }
    return rows;
}

/// Fails unless it fills `rows` exactly and the stream's own checksum is right.
bool inflate(const std::string& compressed, std::span<Uint8> rows) {
    const Owned<libdeflate_decompressor, libdeflate_free_decompressor> inflater(
        libdeflate_alloc_decompressor());
    // Given null for the actual size, libdeflate treats too little output as an error.
    return inflater && libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(),
                                                  rows.data(), rows.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

// These work on all four channels of a pixel at once.

Uint32 wrappingSum(Uint32 one, Uint32 other) {
    constexpr Uint32 TOP_BITS = 0x80808080;
    // The low seven bits are added apart from the top one, so no carry reaches the next channel;
    // exclusive or then adds the top bits and drops their carry. In one channel, 200 + 100 gives
    // 44.
    return ((one & ~TOP_BITS) + (other & ~TOP_BITS)) ^ ((one ^ other) & TOP_BITS);
}

Uint32 average(Uint32 one, Uint32 other) {
    constexpr Uint32 LOW_BITS = 0x01010101;
    // Shared bits count whole and differing bits half, which rounds down without needing a ninth
    // bit. The lowest differing bit is cleared lest it shift into the channel below: 5 and 8 give
    // 0 + (12 >> 1) = 6.
    return (one & other) + (((one ^ other) & ~LOW_BITS) >> 1U);
}

/// For each channel, the neighbour that is nearest to left + above - corner.
Uint32 paeth(Uint32 left, Uint32 above, Uint32 corner) {
    // Flat colour, which is most of any picture here, needs no arithmetic.
    if (above == corner || left == corner) {
        // If above equals corner, the estimate is exactly left; if left equals corner, it is
        // above.
        return above == corner ? left : above;
    }
    Uint32 pixel = 0;
    for (Uint32 channel = 0xFF; channel != 0; channel <<= 8U) {
        // The channel stays in its place, which scales all distances alike. The top one can exceed
        // 32 bits or fall below zero, hence the wide signed type. Left 10, above 20 and corner 12
        // give 18, so above is chosen.
        const Sint64 estimate = Sint64{left & channel} + (above & channel) - (corner & channel);
        const auto isNearer = [estimate](Uint32 one, Uint32 other) {
            return std::abs(estimate - one) < std::abs(estimate - other);
        };
        // Of equals, min takes the first, so this order settles ties as PNG demands: left, above,
        // corner.
        pixel |= std::min({left & channel, above & channel, corner & channel}, isNearer);
    }
    return pixel;
}

/// A stored pixel in FORMAT: four bytes, red first, or three without alpha.
template <bool HAS_ALPHA>
Uint32 readPixel(const Uint8* stored) {
    if constexpr (HAS_ALPHA) {
        Uint32 bytes = 0;
        // Copied because the filter bytes leave stored pixels unaligned.
        std::memcpy(&bytes, stored, sizeof bytes);
        bytes = SDL_SwapLE32(bytes);
        // Read as little-endian, red is lowest and blue third. Green and alpha already stand where
        // FORMAT wants them; the other two change places.
        return (bytes & 0xFF00FF00U) | (bytes >> 16U & 0xFFU) | (bytes & 0xFFU) << 16U;
    } else {
        return Uint32{stored[0]} << 16U | Uint32{stored[1]} << 8U | stored[2];
    }
}

/// A row is stored as each pixel's difference from what its filter predicts from three neighbours.
template <bool HAS_ALPHA, class Predict>
void restoreRow(int width, const Uint8* stored, const Uint32* above, Uint32* row, Predict predict) {
    constexpr int BYTES_PER_PIXEL = HAS_ALPHA ? 4 : 3;
    // To the left of the picture PNG counts every pixel as zero.
    Uint32 left = 0;
    Uint32 corner = 0;
    for (int x = 0; x < width; ++x, stored += BYTES_PER_PIXEL) {
        left = wrappingSum(readPixel<HAS_ALPHA>(stored), predict(left, above[x], corner));
        corner = above[x];
        // Without alpha the top byte holds only leftovers of the sums, which are overwritten here.
        // They never reach the colours, since no channel carries into another.
        row[x] = HAS_ALPHA ? left : left | ALPHA;
    }
}

// False when the row's first byte names no known filter. The filter is chosen once a row, and each
// has its own copy of the pixel loop.
template <bool HAS_ALPHA>
bool unfilterRow(int width, const Uint8* stored, const Uint32* rowAbove, Uint32* row) {
    // The order gives each filter its number in the file, from 0 to 4.
    enum Filter { NONE, LEFT, ABOVE, AVERAGE, PAETH };
    const auto restore = [&](auto predict) {
        restoreRow<HAS_ALPHA>(width, stored + 1, rowAbove, row, predict);
        return true;
    };
    switch (stored[0]) {
        case NONE:
            return restore([](Uint32, Uint32, Uint32) { return 0U; });
        case LEFT:
            return restore([](Uint32 left, Uint32, Uint32) { return left; });
        case ABOVE:
            return restore([](Uint32, Uint32 above, Uint32) { return above; });
        case AVERAGE:
            return restore([](Uint32 left, Uint32 above, Uint32) { return average(left, above); });
        case PAETH:
            return restore(
                [](Uint32 left, Uint32 above, Uint32 corner) { return paeth(left, above, corner); });
        default:
            return false;
    }
}

/// Knowing whether there is alpha for the whole picture spares a choice in every pixel.
template <bool HAS_ALPHA>
bool unfilter(const Header& header, const Uint8* stored, Uint32* row) {
    // Stands in for the row above the first, which PNG takes as zeros.
    const std::vector<Uint32> blankRow(header.width);
    const Uint32* above = blankRow.data();
    for (int y = 0; y < header.height; ++y) {
        if (!unfilterRow<HAS_ALPHA>(header.width, stored + y * header.bytesPerRow(), above, row)) {
            return false;
        }
        // Filters predict from restored pixels, so the next row looks at this finished one.
        above = row;
        row += header.width;
    }
    return true;
}

bool unfilter(const Header& header, const Uint8* stored, Uint32* row) {
    return header.hasAlpha ? unfilter<true>(header, stored, row) : unfilter<false>(header, stored, row);
}

}  // namespace

std::optional<engine::Size> readPngSize(const std::string& path) {
    const Descriptor file = openForReading(path, Links::follow);
    const auto size = regularFileSize(file, MOST_BYTES_OF_A_PICTURE);
    constexpr std::size_t HEADER_BYTES = START.size() + 2 * sizeof(Uint32) + RGBA.size();
    // The length is tested first, because the subtraction after it would wrap around for a shorter
    // file. The end is compared to notice a file that was cut off.
    if (!size || *size < HEADER_BYTES + END.size() ||
        readBytesAt(file, *size - END.size(), END.size()) != END) {
        return std::nullopt;
    }
    std::istringstream start(readBytesAt(file, 0, HEADER_BYTES).value_or(""));
    const std::optional<Header> header = readHeader(start);
    if (!header) {
        return std::nullopt;
    }
    return engine::Size{static_cast<float>(header->width), static_cast<float>(header->height)};
}

Surface decodePng(const std::string& path) {
    std::istringstream file(readRegularFile(path, MOST_BYTES_OF_A_PICTURE).value_or(""));
    const std::optional<Header> header = readHeader(file);
    if (!header) {
        return nullptr;
    }
    // The stored rows wait at the far end. With a spare pixel a row, the finished ones never catch up.
    const std::span pixels = pixelWorkspace(static_cast<std::size_t>(header->width + 1) * header->height);
    const std::span bytes(reinterpret_cast<Uint8*>(pixels.data()), pixels.size_bytes());
    // A picture of 2 by 2 with alpha asks for 24 bytes and stores 18, so 6 lie free in front. Each
    // pixel is read before its place is written over.
    const std::span stored = bytes.last(header->bytesPerRow() * header->height);
    // Inflating must come first, as unfiltering works on its output and overwrites it.
    if (!inflate(readCompressedRows(file), stored) || !unfilter(*header, stored.data(), pixels.data())) {
        return nullptr;
    }
    return surfaceOver(pixels, header->width, header->height);
}

}  // namespace platform
