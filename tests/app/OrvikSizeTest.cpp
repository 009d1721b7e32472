// The main window keeps one size per language while it is used.

#include "OrvikFixture.h"

#include "texts/Texts.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLayout>
#include <QRadioButton>
#include <QStatusTipEvent>

#include <vector>

namespace {

// Opens the main window under one language and system locale, records its size and the positions
// of three controls, then requires later snapshots to equal that record. The parameterized test
// walks through dates, polar cases, hints and time bases inside one window, with each SizeCase
// setting the ini file and the locale before open(). Comparing with the first snapshot rather than
// the previous one means a slow drift fails too. The last test switches the language within one
// window and expects the first size back.
struct SizeCase {
    const char *jazyk;
    QLocale::Language locale;
    QLocale::Territory territory;
};

// GoogleTest calls this to describe a failing parameter, for example "jazyk=0 sk_SK". The locale
// is needed in the text because two cases share jazyk 0.
void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << "jazyk=" << c.jazyk << " " << QLocale(c.locale, c.territory).name().toStdString();
}

class WindowSizeTest : public OrvikFixture, public ::testing::WithParamInterface<SizeCase> {
protected:
    // The window's size and where the controls beside the changing texts stand.
    struct Layout {
        QSize window;
        QPoint kalendar, timeBasis, datePanel;
        bool operator==(const Layout &) const = default;
    };

    Layout layoutNow() const
    {
        // Changed texts only mark the layout as stale; without activating it and delivering the
        // pending events, the old geometry would be measured.
        window->layout()->activate();
        QApplication::processEvents();
        // Positions are taken relative to the window, so controls nested in groups compare
        // correctly wherever the window stands on the screen.
        auto at = [this](const char *name) { return child<QWidget>(name)->mapTo(window.get(), QPoint()); };
        return {window->size(), at("Kalendar"), at("grpCasV"), at("StatusPanel2")};
    }

    void expectUnchanged(const Layout &first, const std::string &after) const
    {
        const Layout now = layoutNow();
        EXPECT_EQ(now.window, first.window) << "after " << after;
        EXPECT_EQ(now.kalendar, first.kalendar) << "after " << after;
        EXPECT_EQ(now.timeBasis, first.timeBasis) << "after " << after;
        EXPECT_EQ(now.datePanel, first.datePanel) << "after " << after;
    }
};

TEST_P(WindowSizeTest, DatesHintsAndTimeBasesLeaveTheSizeAndTheControlsWhereTheyAre)
{
    writeFile(QStringLiteral("orvik.ini"), QByteArray("[Nastavenie]\njazyk=") + GetParam().jazyk + "\n");
    locale = QLocale(GetParam().locale, GetParam().territory);
    open();
    window->show();
    const Layout first = layoutNow();

    // Every day of a leap year: each month and weekday name, one- and
    // three-digit days of the year.
    for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
        window->SetKalendarDate(Dates::EncodeDate(date.year(), date.month(), date.day()));
        expectUnchanged(first, date.toString(Qt::ISODate).toStdString());
    }
    // A polar night and a polar day: no sunrise, no sunset, and each named.
    trigger("mnuVlastne");
    // At latitude 80 the two solstice dates below give the longest day length texts, a time
    // followed by the name of the case.
    spin("seSirkaST")->setText(QStringLiteral("80"));
    for (const QDate date : {QDate(2026, 12, 22), QDate(2026, 6, 21)}) {
        window->SetKalendarDate(Dates::EncodeDate(date.year(), date.month(), date.day()));
        expectUnchanged(first, "a polar day or night");
        auto *length = child<QLabel>("DayLength");
        // An unchanged layout alone would also pass with clipped text, so the label must be at
        // least as wide as its text asks for.
        EXPECT_GE(length->width(), length->sizeHint().width()) << length->text().toStdString() << " is cut";
    }

    const TUiLanguage language = TUiLanguage(QByteArray(GetParam().jazyk).toInt());
    for (const TNamedText &hint : HintTexts()) {
        // Sent directly, this is the event Qt raises when the pointer enters an item with a status
        // tip.
        QStatusTipEvent tip(hint.text.in(language));
        QApplication::sendEvent(window.get(), &tip);
        expectUnchanged(first, std::string("the hint of ") + hint.name);
    }
    for (const char *button : {"rbUTC", "rbSELC", "rbMiestny", "rbZakonny", "rbSEC"}) {
        child<QRadioButton>(button)->setChecked(true);
        expectUnchanged(first, button);
    }
    // The record number, a hint and the start date, each whole in its panel.
    for (const char *name : {"StatusPanel0", "StatusPanel1", "StatusPanel2"}) {
        auto *panel = child<QLabel>(name);
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString() << " is cut";
    }
}

// The last case pairs language 0 with the C locale, so the program's texts and the system's date
// names come from different languages.
INSTANTIATE_TEST_SUITE_P(Languages, WindowSizeTest,
                         ::testing::Values(SizeCase{"0", QLocale::Slovak, QLocale::Slovakia},
                                           SizeCase{"1", QLocale::C, QLocale::AnyTerritory},
                                           SizeCase{"2", QLocale::Hungarian, QLocale::Hungary},
                                           SizeCase{"0", QLocale::C, QLocale::AnyTerritory}));

TEST_F(OrvikFixture, EachLanguageHasItsOwnSizeAndComesBackToIt)
{
    open();
    window->show();
    auto sizeNow = [this] {
        window->layout()->activate();
        return window->size();
    };
    const QSize slovak = sizeNow();
    trigger("mnuMadarsky");
    const QSize hungarian = sizeNow();
    window->SetKalendarDate(Dates::EncodeDate(2026, 9, 30));
    EXPECT_EQ(sizeNow(), hungarian);
    trigger("mnuSlovensky");
    EXPECT_EQ(sizeNow(), slovak);
}

} // namespace
