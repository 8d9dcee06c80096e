// The game's own picture form: pixels as the screen draws them, behind a 16-byte header, so a
// picture on the first frame needs no decoding at start-up.
#pragma once

#include <cstdint>

namespace marble {

struct RawPictureHeader {
    std::uint32_t magic;   // kRawPictureMagic
    std::uint32_t width;   // pixels
    std::uint32_t height;  // pixels
    std::uint32_t format;  // a QImage::Format with 4 bytes a pixel; rows follow unpadded
};

inline constexpr std::uint32_t kRawPictureMagic = 0x5850524D;  // "MRPX" read little-endian

}  // namespace marble
