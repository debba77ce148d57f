// The icon that the desktop shows for the installed program (packaging/icons, rendered from
// zef.svg) must look like the one the window draws for itself.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "app/ProgramIcon.h"

namespace zef {
namespace {

// The mean difference per colour channel (alpha included), 0 to 255, of two images of one size.
double MeanDifference(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

TEST(ProgramIcon, InstalledIconsLookLikeTheWindowsOwn)
{
    // Two renderers smooth edges differently: a mean of 2 in 255 allows that (it is below 1 for
    // these sizes), while grey slats in place of light blue ones already give 5, and a picture
    // moved by one grid unit or turned upside down over 30.
    for (const int size : {32, 48}) {
        const QImage installed(QStringLiteral(ZEF_ICON_DIR "/zef-%1.png").arg(size));
        EXPECT_EQ(installed.size(), QSize(size, size)) << size;
        const QImage drawn = ProgramIcon().pixmap(size, size).toImage();
        EXPECT_EQ(drawn.size(), QSize(size, size)) << size;
        if (installed.size() != QSize(size, size) || drawn.size() != QSize(size, size))
            continue;
        EXPECT_LT(MeanDifference(installed, drawn), 2.0) << size;
        EXPECT_GT(MeanDifference(installed.mirrored(false, true), drawn), 8.0) << size;
    }
}

}  // namespace
}  // namespace zef
