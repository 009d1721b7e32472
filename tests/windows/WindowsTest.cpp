// The auxiliary windows on their own: pictures, the Moon window, the map
// window's picture box, the About window.

#include "support/ProgramData.h"
#include "texts/Author.h"
#include "windows/About.h"
#include "windows/FazeMesiaca.h"
#include "windows/Mapa.h"

#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

struct PictureCase {
    QString name;
    QSize size;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// PictureCase. Failure messages then name the picture instead of dumping the bytes of the struct.
void PrintTo(const PictureCase &c, std::ostream *os) { *os << c.name.toStdString(); }

std::vector<PictureCase> ProgramPictures()
{
    std::vector<PictureCase> pictures;
    // The number is padded to two digits with zeros, so 1 gives 01.gif and 29 gives 29.gif.
    for (int i = 1; i <= 29; ++i)
        pictures.push_back({QStringLiteral("%1.gif").arg(i, 2, 10, QLatin1Char('0')), {120, 120}});
    pictures.push_back({QStringLiteral("svet.gif"), {897, 467}});
    pictures.push_back({QStringLiteral("slovensko.gif"), {670, 460}});
    return pictures;
}

class ProgramPicture : public testing::TestWithParam<PictureCase> {};

// Runs once for each of the 31 entries. A wrong format is recorded and the decoding still goes on,
// but a null image ends the case, because its size would say nothing more than the reader's error
// string.
TEST_P(ProgramPicture, DecodesAtItsSize)
{
    QImageReader reader(ProgramDataDir() + QStringLiteral("/grafika/") + GetParam().name);
    EXPECT_EQ(reader.format(), "gif");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Data, ProgramPicture, testing::ValuesIn(ProgramPictures()));

// QImage's comparison takes images of different pixel formats as unequal, so both sides are
// brought to RGB32 before they are compared. A file that can't be read gives a null image, which
// won't equal a grabbed window.
QImage ReadPicture(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------- Moon

class MoonWindow : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QTemporaryDir folder;
    TfrmFazeMesiaca frm;
};

TEST_F(MoonWindow, ShowsThePictureAndNothingElse)
{
    ASSERT_TRUE(CopyPictures(folder.path()));
    ASSERT_TRUE(frm.LoadPicture(folder.filePath(QStringLiteral("grafika/13.gif"))));
    EXPECT_EQ(frm.size(), QSize(120, 120));
    // Equal minimum and maximum sizes mean the user can't resize the window.
    EXPECT_EQ(frm.minimumSize(), frm.maximumSize());
    auto *image = frm.findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->geometry(), QRect(0, 0, 120, 120));
    EXPECT_EQ(image->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              ReadPicture(ProgramDataDir() + QStringLiteral("/grafika/13.gif")));
    // findChildren searches the whole tree below the window, so a count of 1 means the label is
    // the only widget in it.
    EXPECT_EQ(frm.findChildren<QWidget *>().size(), 1);
}

TEST_F(MoonWindow, AMissingOrBrokenPictureIsNotLoaded)
{
    // The folder is new for each test and nothing has been copied into it here, so the file
    // doesn't exist.
    EXPECT_FALSE(frm.LoadPicture(folder.filePath(QStringLiteral("07.gif"))));
    QFile broken(folder.filePath(QStringLiteral("08.gif")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text starts with a real GIF signature, so a check of the header alone would accept it;
    // the load has to fail in the decoding.
    broken.write("GIF89a, but no picture");
    // Closing flushes the buffered text, so the load below reads the damaged content and not an
    // empty file.
    broken.close();
    EXPECT_FALSE(frm.LoadPicture(broken.fileName()));
}

struct MoonTitleCase {
    const char *title;
};

void PrintTo(const MoonTitleCase &c, std::ostream *os) { *os << c.title; }

// MoonWindow already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MoonWindowTitled : public MoonWindow, public testing::WithParamInterface<MoonTitleCase> {};

// The window grows for its title; the picture stays whole in its middle,
// with the window's own background on either side.
TEST_P(MoonWindowTitled, IsWideEnoughForItsTitleWithThePictureInTheMiddle)
{
    frm.SetTitle(QString::fromUtf8(GetParam().title));
    ASSERT_TRUE(frm.LoadPicture(ProgramDataDir() + QStringLiteral("/grafika/13.gif")));
    EXPECT_EQ(frm.windowTitle(), QString::fromUtf8(GetParam().title));
    EXPECT_EQ(frm.height(), 120);
    EXPECT_GT(frm.width(), QFontMetrics(frm.font()).horizontalAdvance(frm.windowTitle()));
    EXPECT_EQ(frm.minimumSize(), frm.maximumSize());
    const QImage shown = frm.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The division rounds down, so an odd remainder goes to the right: a width of 201 gives 40
    // pixels on the left and 41 on the right.
    const int left = (frm.width() - 120) / 2;
    EXPECT_EQ(shown.copy(left, 0, 120, 120), ReadPicture(ProgramDataDir() + QStringLiteral("/grafika/13.gif")));
    const QRgb background = frm.palette().color(QPalette::Window).rgb();
    // At a width of 120 or 121 the left margin is 0, and column 0 then belongs to the picture, not
    // to the background.
    if (left > 0) {
        EXPECT_EQ(shown.pixel(0, 60), background);
        EXPECT_EQ(shown.pixel(frm.width() - 1, 60), background);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MoonWindowTitled,
                         testing::Values(MoonTitleCase{" Fáza Mesiaca"}, MoonTitleCase{" Moon phase"},
                                         MoonTitleCase{" Holdfázis"}));

TEST_F(MoonWindow, EscapeClosesIt)
{
    // The window must be visible first, or the check after the key would pass without anything
    // being closed.
    frm.show();
    QTest::keyClick(&frm, Qt::Key_Escape);
    EXPECT_FALSE(frm.isVisible());
}

// ---------------------------------------------------------------- maps

struct MapCase {
    TMap map;
    const char *picture;
    QSize size;
    const char *instance;
};

void PrintTo(const MapCase &c, std::ostream *os) { *os << c.instance; }

class MapWindow : public testing::TestWithParam<MapCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The picture names contain this subfolder, and neither saving an image nor opening a file
        // for writing creates missing folders.
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("grafika")));
    }

    // A picture of the size with a different colour in each corner.
    QImage writePicture(QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(size.width() - 1, 0, qRgb(0, 255, 0));
        image.setPixel(0, size.height() - 1, qRgb(0, 0, 255));
        image.setPixel(size.width() - 1, size.height() - 1, qRgb(0, 0, 0));
        // The format is named because the file name ends in .gif, and Qt doesn't write GIF. PNG is
        // lossless, so the returned image can be compared pixel by pixel. EXPECT is used because
        // ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(image.save(folder.filePath(QLatin1String(GetParam().picture)), "PNG"));
        return image;
    }

    // The window gets no parent, so the calling test has to see that it is freed.
    TfrmMap *create() const
    {
        return MapInfo(GetParam().map).create(folder.filePath(QLatin1String(GetParam().picture)), nullptr);
    }

    // What the window shows, as drawn.
    QImage shown(QWidget &window) const { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QTemporaryDir folder;
};

TEST_P(MapWindow, ShowsThePictureAtItsOwnSizeInAWindowOfFixedSize)
{
    const QImage picture = writePicture(GetParam().size);
    std::unique_ptr<TfrmMap> window(create());
    ASSERT_TRUE(window->Loaded());
    EXPECT_EQ(window->objectName(), QLatin1String(GetParam().instance));
    EXPECT_EQ(window->size(), GetParam().size);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(shown(*window), picture);
}

TEST_P(MapWindow, CutsALargerPictureOffAtTheRightAndBottom)
{
    const QSize size = GetParam().size;
    // For the world map, 897 by 467, the file becomes 937 by 497. Three of the coloured corners
    // then lie outside the window, and only the red one at the top left stays in view.
    const QImage picture = writePicture(size + QSize(40, 30));
    std::unique_ptr<TfrmMap> window(create());
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(shown(*window), picture.copy(QRect(QPoint(0, 0), size)));
}

TEST_P(MapWindow, LeavesTheRestEmptyAroundASmallerPicture)
{
    const QImage picture = writePicture({100, 50});
    std::unique_ptr<TfrmMap> window(create());
    const QImage image = shown(*window);
    EXPECT_EQ(window->size(), GetParam().size);
    EXPECT_EQ(image.copy(0, 0, 100, 50), picture);
    // The last pixel of the picture is its black corner at (99, 49), so the area just beyond it
    // must have another colour, and the same one as the far corner of the window.
    EXPECT_NE(image.pixel(100, 50), picture.pixel(99, 49));
    EXPECT_EQ(image.pixel(GetParam().size.width() - 1, GetParam().size.height() - 1), image.pixel(100, 50));
}

TEST_P(MapWindow, IsNotLoadedWhenThePictureIsMissingOrNoPicture)
{
    // Created before anything is written to the path; the second window below finds a damaged file
    // at the same place.
    std::unique_ptr<TfrmMap> missing(create());
    EXPECT_FALSE(missing->Loaded());
    QFile file(folder.filePath(QLatin1String(GetParam().picture)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("GIF89a, but no picture");
    file.close();
    std::unique_ptr<TfrmMap> damaged(create());
    EXPECT_FALSE(damaged->Loaded());
}

TEST_P(MapWindow, EscapeClosesIt)
{
    writePicture(GetParam().size);
    // A QPointer becomes null when the window is destroyed. A unique_ptr would delete a second
    // time a window that frees itself on closing.
    const QPointer<TfrmMap> window(create());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    bool closed = false;
    QObject::connect(window, &TfrmMap::closed, [&closed] { closed = true; });
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_TRUE(closed);
    // Freed once it is closed.
    if (window && window->isVisible())
        delete window;
    // No event loop returns here to carry out a deleteLater, so the pending deletions are
    // delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(Maps, MapWindow,
                         testing::Values(MapCase{TMap::World, "grafika/svet.gif", {897, 467}, "frmSvet"},
                                         MapCase{TMap::Slovakia, "grafika/slovensko.gif", {670, 460}, "frmSlovakia"}));

// ---------------------------------------------------------------- About

class AboutWindow : public testing::Test {
protected:
    QString text(const char *name) const
    {
        auto *label = frm.findChild<QLabel *>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        // A missing label has already been recorded as a failure by name; the empty string lets
        // the remaining checks run instead of dereferencing null.
        return label ? label->text() : QString();
    }
    // Clicks the start of a link label's text.
    void click(const char *name)
    {
        auto *label = frm.findChild<QLabel *>(QLatin1String(name));
        ASSERT_NE(label, nullptr) << name;
        // Three pixels from the left edge hits the start of the text, while the middle of a wide
        // label could lie beyond a short link.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, label->height() / 2));
    }

    // Declared before the window, whose callback writes to it, so it is constructed first and
    // destroyed last. The callback only records the addresses, so the links can be compared.
    std::vector<QUrl> opened;
    TfrmAbout frm{ulEnglish, [this](const QUrl &url) { opened.push_back(url); }};
};

TEST_F(AboutWindow, ShowsTheProductTheAuthorAndTheAddresses)
{
    EXPECT_EQ(text("ProductName"), QStringLiteral("ORVIK v4.0"));
    EXPECT_EQ(text("Comments"), AuthorName);
    EXPECT_EQ(text("Copyright"), CopyrightLine);
    EXPECT_EQ(text("Label2"), QStringLiteral("e-mail :"));
    EXPECT_EQ(text("Label5"), QStringLiteral("WWW :"));
    EXPECT_TRUE(text("Label3").contains(AuthorEmail));
    EXPECT_TRUE(text("Label6").contains(AuthorWebAddress));
    // The no-break spaces are part of the expected text; ordinary spaces there would not match.
    // The escape takes exactly four hex digits, so the 4 of 4.0 after it stays a separate
    // character.
    EXPECT_EQ(text("Label7"), QStringLiteral("Places: GeoNames (geonames.org), CC\u00a0BY\u00a04.0\n"
                                             "Time zones: tz-lookup, CC0; borders ©\u00a0OpenStreetMap contributors"));
    auto *ok = frm.findChild<QPushButton *>(QStringLiteral("OKButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutWindow, LinksOpenTheMailProgramAndTheWebSite)
{
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    click("Label3");
    click("Label6");
    // Fatal, because the lines below index both entries. They are in the order of the clicks, mail
    // first.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("mailto:") + AuthorEmail));
    EXPECT_EQ(opened[1], QUrl(QStringLiteral("https://") + AuthorWebAddress));
}

struct CloseKey {
    const char *name;
    Qt::Key key;
};

void PrintTo(const CloseKey &c, std::ostream *os) { *os << c.name; }

class AboutClosedBy : public AboutWindow, public testing::WithParamInterface<CloseKey> {};

TEST_P(AboutClosedBy, Key)
{
    frm.show();
    QTest::keyClick(&frm, GetParam().key);
    EXPECT_FALSE(frm.isVisible());
}

// Qt::Key_Return is the main Enter key; Qt gives the one on the keypad a separate code,
// Qt::Key_Enter.
INSTANTIATE_TEST_SUITE_P(Keys, AboutClosedBy,
                         testing::Values(CloseKey{"Enter", Qt::Key_Return}, CloseKey{"Escape", Qt::Key_Escape}));

} // namespace
