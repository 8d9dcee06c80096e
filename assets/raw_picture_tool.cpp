// raw-picture IN.png OUT.raw: a PNG turned into the game's raw picture form at build time. An
// opaque picture is kept as 3 bytes a pixel, which a painter widens to the screen's 4 without
// loss; one with transparency in premultiplied ARGB32, as a QPixmap of it would hold it. Either
// way drawing the raw form gives exactly the pixels the PNG gives.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <cstdio>

#include "raw_picture.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: raw-picture IN.png OUT.raw\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]), "PNG");
    if (image.isNull()) {
        std::fprintf(stderr, "raw-picture: cannot read %s\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB888);
    const std::uint32_t bytesPerPixel = image.depth() / 8;
    const marble::RawPictureHeader header{marble::kRawPictureMagic, std::uint32_t(image.width()),
                                          std::uint32_t(image.height()),
                                          std::uint32_t(image.format())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    bool written =
        out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        out.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header);
    for (int y = 0; written && y < image.height(); ++y) {
        const qint64 row = marble::rawRowBytes(header.width, bytesPerPixel);
        QByteArray padded(reinterpret_cast<const char*>(image.constScanLine(y)),
                          qint64(image.width()) * bytesPerPixel);
        padded.resize(row, '\0');
        written = out.write(padded) == row;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "raw-picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
