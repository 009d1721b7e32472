/*
 * Checks FoldForMatching against a table of texts and the plain forms they must fold to. The
 * folded form is lower case, without accents, apostrophes or full stops, and with single spaces
 * between words, so different spellings of one name compare equal. Each row of the table runs as a
 * test of its own.
 */
#include "places/Fold.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Both texts end in a null character, which QString::fromUtf16 needs when it is given no length.
struct FoldCase {
    const char16_t *text;
    const char16_t *folded;
};

// GoogleTest finds this by argument type and names a failing row by its text; otherwise it would
// print the struct's raw bytes.
std::ostream &operator<<(std::ostream &out, const FoldCase &c)
{
    return out << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class FoldTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, FoldsToThePlainForm)
{
    EXPECT_EQ(FoldForMatching(QString::fromUtf16(GetParam().text)), QString::fromUtf16(GetParam().folded));
}

// Rows that share a folded form show which spellings must match. In "  SK  -  Žilina " the blanks
// and the dash between the words become one space and the outer blanks vanish, giving "sk zilina".
const FoldCase foldCases[] = {
    // Case and accents, composed and decomposed alike.
    {u"Žilina", u"zilina"},
    {u"ŽILINA", u"zilina"},
    {u"Z\u030Cilina", u"zilina"},
    {u"zilina", u"zilina"},
    {u"Piešťany", u"piestany"},
    {u"Győr", u"gyor"},
    {u"Nuku\u02BBalofa", u"nukualofa"},
    {u"Kāneʻohe", u"kaneohe"},
    {u"İzmir", u"izmir"},
    {u"Yeşilköy", u"yesilkoy"},
    {u"Ἀθῆναι", u"αθηναι"},
    {u"ΣΠΆΡΤΗ", u"σπαρτη"},
    {u"Москва", u"москва"},
    // Letters without a mark to drop.
    {u"Łódź", u"lodz"},
    {u"Straße", u"strasse"},
    {u"Tromsø", u"tromso"},
    {u"Ærøskøbing", u"aeroskobing"},
    {u"Đakovo", u"dakovo"},
    {u"Þorlákshöfn", u"thorlakshofn"},
    {u"Gəncə", u"gence"},
    {u"Diyarbakır", u"diyarbakir"},
    {u"Œuilly", u"oeuilly"},
    // Compatibility forms: ligatures and full-width letters.
    {u"ﬁnale", u"finale"},
    {u"ＴＯＫＹＯ", u"tokyo"},
    // Blanks, dashes, apostrophes and full stops.
    {u"Saint-Étienne", u"saint etienne"},
    {u"Saint Étienne", u"saint etienne"},
    {u"  SK  -  Žilina ", u"sk zilina"},
    {u"Rostov\u2011na\u2011Donu", u"rostov na donu"},
    {u"L\u2019Aquila", u"laquila"},
    {u"L'Aquila", u"laquila"},
    {u"St. Louis", u"st louis"},
    {u"Dar_es_Salaam", u"dar es salaam"},
    {u"\t\n", u""},
    {u"", u""},
    // What is neither letter nor gap stays.
    {u"Buenos Aires (Centro)", u"buenos aires (centro)"},
    {u"Nové Mesto nad Váhom, 2", u"nove mesto nad vahom, 2"},
};

INSTANTIATE_TEST_SUITE_P(Names, FoldTest, testing::ValuesIn(foldCases));

} // namespace
