// Finding a place in the main window: the search box above the grid.

#include "OrvikFixture.h"
#include "support/Records.h"

#include "app/PlaceFinder.h"
#include "localities/LocalityFile.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTreeWidget>

namespace {

class SearchTest : public OrvikFixture {
protected:
    // The window with the places tests' small gazetteer as the world's
    // places, or with none; shown and active, so that the keyboard reaches it.
    void openShown(bool withGazetteer = true)
    {
        if (withGazetteer)
            placeGazetteer();
        TXmlDocument document = TXmlDocument::CreateEmpty();
        WriteLocalityFile(document, DefaultLocalities(), path(QLatin1String(LocalityFileName)));
        open();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        dialogs.messages.clear();
    }

    void placeGazetteer() const
    {
        QDir(folder.path()).mkpath(QStringLiteral("places"));
        const QString fixture =
            qEnvironmentVariable("ORVIK_TEST_DATA") + QStringLiteral("/places/fixtures/small-gazetteer.tsv");
        ASSERT_TRUE(QFile::copy(fixture, path(QStringLiteral("places/gazetteer.tsv")))) << fixture.toStdString();
    }

    QLineEdit *box() const { return child<QLineEdit>("Hladat"); }
    QTreeWidget *list() const { return window->findChild<QTreeWidget *>(QStringLiteral("Najdene")); }
    bool listShown() const { return list() && list()->isVisible(); }

    // Ctrl+F, then the text typed key by key, letters beyond Latin-1 too.
    void type(const char *text) const
    {
        QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
        QWidget *focus = QApplication::focusWidget();
        for (const QChar c : QString::fromUtf8(text)) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(focus, &key);
            }
        }
    }

    // The rows of the list: name, country and inhabitants, joined by " | ".
    QStringList rows() const
    {
        QStringList shown;
        if (!listShown())
            return shown;
        for (int row = 0; row < list()->topLevelItemCount(); ++row) {
            const QTreeWidgetItem *item = list()->topLevelItem(row);
            shown << item->text(0) + QStringLiteral(" | ") + item->text(1) + QStringLiteral(" | ") + item->text(2);
        }
        return shown;
    }

    // Waits until the gazetteer, read on its own thread, has come into the list.
    bool waitForRows(int count) const
    {
        return QTest::qWaitFor([&] { return rows().size() >= count; }, 5000);
    }

    int currentRow() const { return list()->indexOfTopLevelItem(list()->currentItem()); }

    QString people(quint32 inhabitants) const { return locale.toString(inhabitants); }
};

// Exact names first, then names that begin with the text, then names that
// hold it; the user's own records before the world's, and the world's by
// their inhabitants. The small gazetteer holds two places named Žilina, one
// beginning with it and one holding it; the default database one Žilina.
TEST_F(SearchTest, ListsTheBestFirstWithCountryAndInhabitants)
{
    openShown();
    type("zilina");
    ASSERT_TRUE(waitForRows(5));
    EXPECT_EQ(rows(), (QStringList{
                          QStringLiteral("SK - Žilina | SK | v databáze"),
                          QStringLiteral("Žilina | SK | ") + people(85985),
                          QStringLiteral("Žilina | CZ | "),
                          QStringLiteral("Žilina-Zástranie | SK | ") + people(2100),
                          QStringLiteral("Horná Žilina | SK | ") + people(1500),
                      }));
    EXPECT_EQ(currentRow(), 0);
}

struct FoldCase {
    const char *typed;
    const char *first; // the first place listed
};

std::ostream &operator<<(std::ostream &out, const FoldCase &c)
{
    return out << '"' << c.typed << '"';
}

class SearchFoldTest : public SearchTest, public testing::WithParamInterface<FoldCase> {};

// Accents, case and letters without a mark to drop are all one.
TEST_P(SearchFoldTest, FindsThePlaceWhateverItsAccentsAndCase)
{
    openShown();
    type(GetParam().typed);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().value(0).startsWith(QString::fromUtf8(GetParam().first)); }, 5000))
        << rows().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchFoldTest, testing::Values(
    FoldCase{"ZILINA", "SK - Žilina |"},
    FoldCase{"Žilina", "SK - Žilina |"},
    FoldCase{"lodz", "Łódź | PL |"},
    FoldCase{"LÓDŹ", "Łódź | PL |"},
    FoldCase{"grossenhain", "Großenhain | DE |"},
    FoldCase{"saint etienne", "Saint-Étienne | FR |"},
    FoldCase{"kaneohe", "Kāneʻohe | US |"},
    // A country after a comma keeps the places of that country only.
    FoldCase{"zilina, cz", "Žilina | CZ |"}));

// ---------------------------------------------------------------- the keyboard

TEST_F(SearchTest, CtrlFGoesToTheBoxFromAnywhere)
{
    openShown();
    EXPECT_EQ(QApplication::focusWidget(), grid());
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), box());
}

TEST_F(SearchTest, ArrowsMoveInTheListAndEscClosesItThenEmptiesTheBox)
{
    openShown();
    type("zilina");
    ASSERT_TRUE(waitForRows(5));
    const int moves[][2] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_PageDown, 4},
                            {Qt::Key_Down, 4}, {Qt::Key_PageUp, 0}, {Qt::Key_Up, 0}};
    for (const auto &[key, row] : moves) {
        QTest::keyClick(box(), Qt::Key(key));
        EXPECT_EQ(currentRow(), row) << "after key " << key;
    }
    EXPECT_EQ(QApplication::focusWidget(), box());
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(box()->text(), QStringLiteral("zilina"));
    // Down brings the list back.
    QTest::keyClick(box(), Qt::Key_Down);
    EXPECT_TRUE(listShown());
    QTest::keyClick(box(), Qt::Key_Escape);
    QTest::keyClick(box(), Qt::Key_Escape);
    EXPECT_EQ(box()->text(), QString());
    // The window itself is still there after two Esc.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SearchTest, LeavingTheBoxClosesTheList)
{
    openShown();
    type("kosice");
    ASSERT_TRUE(waitForRows(2));
    QTest::keyClick(box(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), box());
    EXPECT_FALSE(listShown());
}

// ---------------------------------------------------------------- taking a place

// A place of the world becomes own data in the database's form. Łódź of the
// gazetteer lies at 51.75° N, 19.46667° E: 51° 45' 0" and 19° 28' 0.012";
// Europe/Warsaw is an hour ahead of UTC in standard time.
TEST_F(SearchTest, EnterTakesAPlaceOfTheWorldAsOwnDataAndAddingStoresIt)
{
    openShown();
    type("lodz");
    ASSERT_TRUE(waitForRows(1));
    QTest::keyClick(box(), Qt::Key_Return);

    EXPECT_FALSE(listShown());
    EXPECT_EQ(box()->text(), QString());
    EXPECT_TRUE(child<QAction>("mnuVlastne")->isChecked());
    EXPECT_TRUE(child<QGroupBox>("grpLokality")->isEnabled());
    EXPECT_EQ(panel(0), QStringLiteral(" Vkladáte vlastné údaje"));
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("PL - Łódź"));
    const std::pair<const char *, const char *> fields[] = {
        {"seHod", "1"},       {"seMin", "0"},      {"seSirkaST", "51"}, {"seSirkaMin", "45"},
        {"seSirkaSek", "0"},  {"seDlzkaST", "19"}, {"seDlzkaMin", "28"}, {"seDlzkaSek", "0"}};
    for (const auto &[name, shown] : fields)
        EXPECT_EQ(spin(name)->text(), QLatin1String(shown)) << name;
    EXPECT_EQ(child<QComboBox>("PolohaS")->currentText(), QStringLiteral("N"));
    EXPECT_EQ(child<QComboBox>("PolohaD")->currentText(), QStringLiteral("E"));

    trigger("mnuPridat");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(gridNames().contains(QStringLiteral("PL - Łódź"))) << gridNames().join(u',').toStdString();
    const LoadResult file = ReadLocalityFile(path(QLatin1String(LocalityFileName)));
    const TLocality stored = Record({"PL - Łódź", "1", "0", "51", "45", "0", "N", "19", "28", "0", "E"});
    EXPECT_TRUE(file.records.contains(stored));
}

// A record of the database is picked in the grid, in database mode, not copied.
TEST_F(SearchTest, ARecordOfTheDatabaseIsPickedInTheGrid)
{
    openShown();
    trigger("mnuVlastne");
    type("presov");
    ASSERT_TRUE(waitForRows(1));
    ASSERT_EQ(rows().value(0), QStringLiteral("SK - Prešov | SK | v databáze"));
    QTest::keyClick(box(), Qt::Key_Enter);

    EXPECT_TRUE(child<QAction>("mnuDatabaza")->isChecked());
    EXPECT_FALSE(child<QGroupBox>("grpLokality")->isEnabled());
    const int record = gridNames().indexOf(QStringLiteral("SK - Prešov")) + 1;
    EXPECT_EQ(grid()->CurrentRecord(), record);
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("SK - Prešov"));
    EXPECT_EQ(panel(0), QStringLiteral(" Záznam číslo: %1/9").arg(record));
    EXPECT_EQ(shownRows(), 9);
}

TEST_F(SearchTest, AClickTakesThePlaceToo)
{
    openShown();
    type("kosice");
    ASSERT_TRUE(waitForRows(2));
    ASSERT_EQ(rows().value(1), QStringLiteral("Košice | SK | ") + people(236563));
    const QRect second = list()->visualItemRect(list()->topLevelItem(1));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(child<QLineEdit>("Edit1")->text(), QStringLiteral("SK - Košice"));
    EXPECT_TRUE(child<QAction>("mnuVlastne")->isChecked());
}

// ---------------------------------------------------------------- the gazetteer

// Read on its first use, not at start-up: a gazetteer put in place after the
// window opened is the one read.
TEST_F(SearchTest, TheGazetteerIsReadWhenTheBoxIsFirstUsed)
{
    openShown(false);
    placeGazetteer();
    type("lodz");
    EXPECT_TRUE(waitForRows(1));
    EXPECT_EQ(rows().value(0), QStringLiteral("Łódź | PL | ") + people(768755));
}

TEST_F(SearchTest, WithoutAGazetteerTheOwnPlacesAreFoundAndTheListSaysWhy)
{
    openShown(false);
    type("kosice");
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows().size() == 2; }, 5000)) << rows().join(u'\n').toStdString();
    EXPECT_EQ(rows().value(0), QStringLiteral("SK - Košice | SK | v databáze"));
    EXPECT_EQ(rows().value(1), QStringLiteral("Miesta sveta sa nedajú načítať |  | "));
    EXPECT_EQ(list()->topLevelItem(1)->flags(), Qt::NoItemFlags);
}

// ---------------------------------------------------------------- the record of a place

struct OffsetCase {
    const char *zone;
    const char *hours;
    const char *minutes;
};

std::ostream &operator<<(std::ostream &out, const OffsetCase &c)
{
    return out << c.zone;
}

class RecordOffsetTest : public testing::TestWithParam<OffsetCase> {};

// The zone's standard offset on the day as the record's hours and the
// minutes added to them. Reference: the zones' standard offsets by Python's
// zoneinfo (Debian's tzdata) in 2024. An offset beyond +12 hours is taken a
// day back, the same hour on the clock.
TEST_P(RecordOffsetTest, HoldsTheStandardOffsetOfTheZone)
{
    const OffsetCase &c = GetParam();
    TPlaceMatch place;
    place.name = QStringLiteral("X");
    place.country = QStringLiteral("XX");
    place.zone = c.zone;
    const TLocality record = RecordOfPlace(place, QDate(2024, 7, 15));
    EXPECT_EQ(record[lfMesto], QStringLiteral("XX - X"));
    EXPECT_EQ(record[lfHod], QLatin1String(c.hours));
    EXPECT_EQ(record[lfMin], QLatin1String(c.minutes));
}

INSTANTIATE_TEST_SUITE_P(Zones, RecordOffsetTest, testing::Values(
    // Standard time, not the summer time in force in July.
    OffsetCase{"Europe/Bratislava", "1", "0"},
    OffsetCase{"Asia/Kathmandu", "5", "45"},
    OffsetCase{"America/St_Johns", "-4", "30"},
    OffsetCase{"Pacific/Marquesas", "-10", "30"},
    OffsetCase{"Etc/GMT+12", "-12", "0"},
    OffsetCase{"Pacific/Chatham", "-12", "45"},
    OffsetCase{"Pacific/Tongatapu", "-11", "0"},
    OffsetCase{"Pacific/Kiritimati", "-10", "0"}));

} // namespace
