// The game's own picture form: pixels a painter draws as they are, behind a 16-byte header, so a
// picture on the first frame needs no decoding at start-up.
#pragma once

#include <cstdint>

namespace marble {

struct RawPictureHeader {
    std::uint32_t magic;   // kRawPictureMagic
    std::uint32_t width;   // pixels
    std::uint32_t height;  // pixels
    std::uint32_t format;  // QImage::Format_RGB888, or Format_ARGB32_Premultiplied with alpha
};

// Rows follow the header, each padded to a multiple of 4 bytes.
inline constexpr std::uint32_t rawRowBytes(std::uint32_t width, std::uint32_t bytesPerPixel) {
    return (width * bytesPerPixel + 3) / 4 * 4;
}

inline constexpr std::uint32_t kRawPictureMagic = 0x5850524D;  // "MRPX" read little-endian

}  // namespace marble
