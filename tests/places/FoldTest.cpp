#include "places/Fold.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FoldCase {
    const char16_t *text;
    const char16_t *folded;
};

std::ostream &operator<<(std::ostream &out, const FoldCase &c)
{
    return out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class FoldTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, FoldsToThePlainForm)
{
    EXPECT_EQ(FoldForMatching(QString::fromUtf16(GetParam().text)), QString::fromUtf16(GetParam().folded));
}

INSTANTIATE_TEST_SUITE_P(Names, FoldTest, testing::Values(
    // Case and accents, composed and decomposed alike.
    FoldCase{u"Žilina", u"zilina"},
    FoldCase{u"ŽILINA", u"zilina"},
    FoldCase{u"Z\u030Cilina", u"zilina"},
    FoldCase{u"zilina", u"zilina"},
    FoldCase{u"Piešťany", u"piestany"},
    FoldCase{u"Győr", u"gyor"},
    FoldCase{u"Nuku\u02BBalofa", u"nukualofa"},
    FoldCase{u"Kāneʻohe", u"kaneohe"},
    FoldCase{u"İzmir", u"izmir"},
    FoldCase{u"Yeşilköy", u"yesilkoy"},
    FoldCase{u"Ἀθῆναι", u"αθηναι"},
    FoldCase{u"ΣΠΆΡΤΗ", u"σπαρτη"},
    FoldCase{u"Москва", u"москва"},
    // Letters without a mark to drop.
    FoldCase{u"Łódź", u"lodz"},
    FoldCase{u"Straße", u"strasse"},
    FoldCase{u"Tromsø", u"tromso"},
    FoldCase{u"Ærøskøbing", u"aeroskobing"},
    FoldCase{u"Đakovo", u"dakovo"},
    FoldCase{u"Þorlákshöfn", u"thorlakshofn"},
    FoldCase{u"Gəncə", u"gence"},
    FoldCase{u"Diyarbakır", u"diyarbakir"},
    FoldCase{u"Œuilly", u"oeuilly"},
    // Compatibility forms: ligatures and full-width letters.
    FoldCase{u"ﬁnale", u"finale"},
    FoldCase{u"ＴＯＫＹＯ", u"tokyo"},
    // Blanks, dashes, apostrophes and full stops.
    FoldCase{u"Saint-Étienne", u"saint etienne"},
    FoldCase{u"Saint Étienne", u"saint etienne"},
    FoldCase{u"  SK  -  Žilina ", u"sk zilina"},
    FoldCase{u"Rostov\u2011na\u2011Donu", u"rostov na donu"},
    FoldCase{u"L\u2019Aquila", u"laquila"},
    FoldCase{u"L'Aquila", u"laquila"},
    FoldCase{u"St. Louis", u"st louis"},
    FoldCase{u"Dar_es_Salaam", u"dar es salaam"},
    FoldCase{u"\t\n", u""},
    FoldCase{u"", u""},
    // What is neither letter nor gap stays.
    FoldCase{u"Buenos Aires (Centro)", u"buenos aires (centro)"},
    FoldCase{u"Nové Mesto nad Váhom, 2", u"nove mesto nad vahom, 2"}));

} // namespace
