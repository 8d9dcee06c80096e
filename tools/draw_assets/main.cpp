// draw-assets OUTDIR: paints every picture of the game and writes the PNGs into OUTDIR.
// To redraw the checked-in pictures: build/tools/draw_assets/draw-assets assets
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tools/draw_assets/catalogue.h"

namespace {

constexpr char kUsage[] = "usage: draw-assets OUTDIR\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // Checked before Qt starts, which would take some options as its own. A folder whose name
    // starts with "-" is written ./-name: an option here is a mistake.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    const QDir out(arguments.at(1));
    int failures = 0;
    for (const auto& picture : marble::art::allPictures()) {
        for (const int scale : {1, 2}) {
            if (scale == 2 && !picture.hiDpiTwin) {
                continue;
            }
            const QString path = out.filePath(marble::art::fileName(picture, scale));
            if (!QDir().mkpath(QFileInfo(path).path()) ||
                !marble::art::render(picture, scale).save(path, "PNG")) {
                std::fprintf(stderr, "draw-assets: cannot write %s\n", qPrintable(path));
                ++failures;
            }
        }
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
