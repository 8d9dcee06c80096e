// raw-picture IN.png OUT.raw: a PNG turned into the game's raw picture form at build time, in the
// very pixel format a QPixmap of it would hold on the screen (RGB32, or premultiplied ARGB32 when
// the picture has transparency), so drawing the raw form gives exactly the same pixels.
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
                                                          : QImage::Format_RGB32);
    const marble::RawPictureHeader header{marble::kRawPictureMagic, std::uint32_t(image.width()),
                                          std::uint32_t(image.height()),
                                          std::uint32_t(image.format())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    bool written =
        out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        out.write(reinterpret_cast<const char*>(&header), sizeof header) == qint64(sizeof header);
    for (int y = 0; written && y < image.height(); ++y) {
        const qint64 row = qint64(image.width()) * 4;
        written = out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row) == row;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "raw-picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
