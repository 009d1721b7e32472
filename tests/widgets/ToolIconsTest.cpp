/*
 * Checks the tool icons, the icons read from files and the style that defers its extension icons
 * by drawing them to images and comparing pixels. Tool icons are judged by transparency, by
 * difference from each other, and by how they react to pixel density and the disabled state. The
 * file icons are made before their files exist, to show when the reading happens. The style is
 * held against a second instance of the application's own style.
 */
#include "widgets/ToolIcons.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

// The ratio of 1.0 makes size a count of real pixels. The fixed format lets images be compared
// with ==, which also compares formats.
QImage render(int index, int size, QIcon::Mode mode = QIcon::Normal)
{
    return ToolIcon(index).pixmap(QSize(size, size), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The threshold of 200 leaves out faint, half-transparent edge pixels.
int opaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 200;
    }
    return count;
}

class ToolIconTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ToolIconTest, HasATransparentBackgroundAndAPicture)
{
    const auto [index, size] = GetParam();
    ASSERT_FALSE(ToolIcon(index).isNull());
    const QImage image = render(index, size);
    ASSERT_EQ(image.size(), QSize(size, size));
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    // More than a fifth of the square: at 16 pixels 256 / 5 = 51, so at least 52 opaque pixels.
    EXPECT_GT(opaquePixels(image), size * size / 5);
}

// Range leaves out its end, so the last index is ToolIconCount - 1.
INSTANTIATE_TEST_SUITE_P(Pictures, ToolIconTest,
                         ::testing::Combine(::testing::Range(0, ToolIconCount), ::testing::Values(16, 32)));

TEST(ToolIcon, EachPictureDiffersFromTheOthers)
{
    for (int a = 0; a < ToolIconCount; ++a) {
        // Starting after a compares each pair once and no picture with itself.
        for (int b = a + 1; b < ToolIconCount; ++b)
            EXPECT_NE(render(a, 16), render(b, 16)) << a << " and " << b;
    }
}

TEST(ToolIcon, OutOfRangeIsNull)
{
    EXPECT_TRUE(ToolIcon(-1).isNull());
    EXPECT_TRUE(ToolIcon(ToolIconCount).isNull());
}

TEST(ToolIcon, HighDensityPixmapIsDrawnAtDevicePixels)
{
    const QPixmap pixmap = ToolIcon(6).pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(pixmap.size(), QSize(32, 32));
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 2.0);
    // Equality with the picture drawn at 32 rules out a 16-pixel picture that was merely enlarged.
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), render(6, 32));
}

TEST(ToolIcon, DisabledPictureIsGreyed)
{
    const QImage normal = render(2, 16);
    const QImage disabled = render(2, 16, QIcon::Disabled);
    ASSERT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled, normal);
    const QRgb centre = disabled.pixel(8, 8);
    // In a grey, red and green are nearly equal; a difference of 40 or more means that colour is
    // left.
    EXPECT_LT(qAbs(qRed(centre) - qGreen(centre)), 40) << "the green plus kept its colour";
}

TEST(IconFromFiles, ReadsEachPictureWhenAskedAndGivesTheSmallestThatIsLargeEnough)
{
    QTemporaryDir folder;
    const QString small = folder.filePath(QStringLiteral("8.png"));
    const QString large = folder.filePath(QStringLiteral("32.png"));
    const QIcon icon = IconFromFiles({{QSize(8, 8), small}, {QSize(32, 32), large}});
    // No file exists yet, so these sizes can come only from the list given above.
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(8, 8), QSize(32, 32)}));

    // The files come only after the icon: it reads them when a picture is asked for.
    const std::pair<const QString &, QColor> pictures[] = {{small, Qt::red}, {large, Qt::blue}};
    for (const auto &[path, colour] : pictures) {
        QImage image(path == small ? 8 : 32, path == small ? 8 : 32, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path));
    }
    // 6 takes the 8-pixel file, as it is large enough; 16 is too large for that and takes the 32.
    // 64 exceeds both, so the largest is scaled up. The colour tells which file was used.
    const struct {
        int size;
        QColor colour;
    } asked[] = {{8, Qt::red}, {6, Qt::red}, {16, Qt::blue}, {32, Qt::blue}, {64, Qt::blue}};
    for (const auto &[size, colour] : asked) {
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_EQ(image.pixelColor(size / 2, size / 2), colour) << size;
    }
}

// The extension buttons' pictures, asked for when drawn, are those the
// application's style draws itself; every other picture comes from it as it is.
TEST(StyleWithDeferredExtensionIcons, DrawsEveryPictureAsTheApplicationsStyle)
{
    const std::unique_ptr<QStyle> deferred(StyleWithDeferredExtensionIcons());
    // Created by name as a separate object, so the comparison does not touch the application's own
    // style.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QApplication::style()->name()));
    ASSERT_NE(plain, nullptr);
    const auto image = [](const QIcon &icon, int size, QIcon::Mode mode) {
        return icon.pixmap(QSize(size, size), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    for (const QStyle::StandardPixmap picture :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogOkButton, QStyle::SP_ArrowRight}) {
        const QIcon expected = plain->standardIcon(picture);
        const QIcon icon = deferred->standardIcon(picture);
        EXPECT_FALSE(icon.isNull()) << picture;
        // Matching sizes alone would not do: the pixels are compared below at three sizes, both
        // normal and disabled.
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << picture;
        for (const int size : {8, 16, 32}) {
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_EQ(image(icon, size, mode), image(expected, size, mode)) << picture << " at " << size;
        }
    }
}

} // namespace
