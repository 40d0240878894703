#pragma once

#include <cstdint>

namespace platform {

// The most bytes that a file of each kind that the game reads may hold. Each is many times the largest file
// of its kind that the game ships, so that no real one comes near it; a file far larger, such as a sparse one
// of gigabytes, is no file of the game, and reading it would only fill the memory or stop the game for
// minutes.

constexpr std::uintmax_t MEBIBYTE = std::uintmax_t{1} << 20U;
/// A save holds a few kilobytes: some hundred keys and a path or two. Past this it is no save of the game's,
/// and it is neither read into memory nor replaced.
constexpr std::uintmax_t MOST_BYTES_OF_A_SAVE = MEBIBYTE;
/// Text tables, sprite sheets, outlines, maps and lists: the largest, a text table, has 34 KiB. A text table
/// chosen by the player is as large as the game's own.
constexpr std::uintmax_t MOST_BYTES_OF_A_TEXT = 4 * MEBIBYTE;
/// The largest picture, a sheet of the achievements' logos, has 234 KiB.
constexpr std::uintmax_t MOST_BYTES_OF_A_PICTURE = 8 * MEBIBYTE;
/// The largest piece of music has 711 KiB, the largest effect 628 KiB. An effect is decoded whole.
constexpr std::uintmax_t MOST_BYTES_OF_A_SOUND = 8 * MEBIBYTE;
/// The game's one font file has 100 KiB; one with every Chinese character may have 20 MiB.
constexpr std::uintmax_t MOST_BYTES_OF_A_FONT = 32 * MEBIBYTE;

}  // namespace platform
