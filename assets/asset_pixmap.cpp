// The one rule for the "@2x" twin: the raw picture or the twin PNG; a plain QPixmap load never
// takes the twin by itself.
#include "assets/asset_pixmap.h"

#include <QImageReader>
#include <QResource>
#include <QString>
#include <cstdint>
#include <cstring>

#include "raw_picture.h"

namespace marble {

namespace {

QImage rawPicture(QStringView name) {
    const QResource resource(QStringLiteral(":/assets/%1.raw").arg(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof(RawPictureHeader))) {
        return {};
    }
    RawPictureHeader header;
    std::memcpy(&header, resource.data(), sizeof header);
    const auto format = QImage::Format(header.format);
    if (format != QImage::Format_RGB888 && format != QImage::Format_ARGB32_Premultiplied) {
        return {};
    }
    const std::uint32_t row = rawRowBytes(header.width, format == QImage::Format_RGB888 ? 3 : 4);
    if (header.magic != kRawPictureMagic ||
        resource.size() != qint64(sizeof header) + qint64(row) * header.height) {
        return {};
    }
    const uchar* pixels = resource.data() + sizeof header;
    const QImage image(pixels, int(header.width), int(header.height), qsizetype(row), format);
    // The resource stays mapped for the whole run; a picture that happens to lie off a 4-byte
    // boundary is copied rather than read unaligned.
    return reinterpret_cast<std::uintptr_t>(pixels) % 4 == 0 ? image : image.copy();
}

QImage twinPicture(QStringView name) {
    const QString file = QStringLiteral(":/assets/%1@2x.png").arg(name);
    if (!QResource(file).isValid()) {
        return {};
    }
    // The format named and no sniffing: no image-format plugin is asked or loaded.
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (!image.isNull()) {
        image.setDevicePixelRatio(2.0);
    }
    return image;
}

}  // namespace

QImage assetImage(QStringView name, qreal devicePixelRatio) {
    if (devicePixelRatio >= kTwinFromRatio) {
        if (QImage twin = twinPicture(name); !twin.isNull()) {
            return twin;
        }
    }
    return rawPicture(name);
}

QPixmap assetPixmap(QStringView name, qreal devicePixelRatio) {
    return QPixmap::fromImage(assetImage(name, devicePixelRatio));
}

}  // namespace marble
