/*
 * Folds a name in one pass over its compatibility decomposition, or over the text itself when it
 * is ASCII. Each character counts as a gap, is dropped, or is put as one or two letters. The
 * collector between the loop and the result decides when a gap becomes a blank, so the loop needs
 * no look-ahead and no trimming.
 */
#include "places/Fold.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// Letters that no decomposition turns into a plain letter and a mark.
struct TPlainLetter {
    char16_t letter;
    const char *plain;
};
constexpr TPlainLetter plainLetters[] = {
    {u'Æ', "ae"}, {u'Ð', "d"},  {u'Ø', "o"}, {u'Þ', "th"}, {u'ß', "ss"}, {u'æ', "ae"}, {u'ð', "d"},
    {u'ø', "o"},  {u'þ', "th"}, {u'Đ', "d"}, {u'đ', "d"},  {u'Ħ', "h"},  {u'ħ', "h"},  {u'ı', "i"},
    {u'ĸ', "k"},  {u'Ł', "l"},  {u'ł', "l"}, {u'Œ', "oe"}, {u'œ', "oe"}, {u'Ŧ', "t"},  {u'ŧ', "t"},
    {u'Ə', "e"},  {u'ƒ', "f"},  {u'ǝ', "e"}, {u'ə', "e"},  {u'ẞ', "ss"},
};
// PlainLetter() searches by halves, so a row out of order could hide others; this stops the build
// instead.
static_assert(std::is_sorted(std::begin(plainLetters), std::end(plainLetters),
                             [](const TPlainLetter &a, const TPlainLetter &b) { return a.letter < b.letter; }));

// Null means the letter has no row, and the caller folds its case instead.
const char *PlainLetter(char16_t c)
{
    const auto *end = std::end(plainLetters);
    const auto *found = std::lower_bound(std::begin(plainLetters), end, c,
                                         [](const TPlainLetter &row, char16_t key) { return row.letter < key; });
    return found != end && found->letter == c ? found->plain : nullptr;
}

bool IsLeftOut(char16_t c)
{
    switch (c) {
    case u'\'':
    case u'`':
    case u'.':
    case u'´':
    case u'ʻ':
    case u'ʼ':
    case u'ʹ':
    case u'‘':
    case u'’':
        return true;
    default:
        return false;
    }
}

bool IsGap(QChar c)
{
    const char16_t u = c.unicode();
    return c.isSpace() || u == u'-' || u == u'_' || (u >= u'\u2010' && u <= u'\u2015') || u == u'\u2212';
}

bool IsMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

class TFolded {
public:
    explicit TFolded(qsizetype size) { m_text.reserve(size); }

    // A gap is only remembered here and written by the next Put(): none at the start, since the
    // text is still empty, and none at the end, since no letter follows. " Baden - Baden " gives
    // "baden baden", its three middle gaps making one blank.
    void Gap() { m_gap = !m_text.isEmpty(); }
    void Put(QChar c)
    {
        if (m_gap)
            m_text += QLatin1Char(' ');
        m_gap = false;
        m_text += c;
    }
    QString Take() { return std::move(m_text); }

private:
    QString m_text;
    bool m_gap = false;
};

} // namespace

QString FoldForMatching(QStringView text)
{
    // Most names are plain ASCII, which needs no decomposition.
    const QString decomposed = IsAscii(text) ? QString() : text.toString().normalized(QString::NormalizationForm_KD);
    const QStringView letters = decomposed.isNull() ? text : QStringView(decomposed);
    TFolded folded(letters.size());
    for (const QChar c : letters) {
        const char16_t u = c.unicode();
        if (IsGap(c)) {
            folded.Gap();
        } else if (IsLeftOut(u) || (u >= 0x80 && IsMark(c))) {
            // A pending gap outlives a dropped character: "St. John's" becomes "st johns".
            continue;
        } else if (u < 0x80) {
            // ASCII has no marks and folds as it lowers, only quicker.
            folded.Put(QLatin1Char(char(std::tolower(u))));
        } else if (const char *plain = PlainLetter(u)) {
            // Decomposition has already split off marks: "Ǽ" arrives as "Æ" and an accent, and
            // gives "ae".
            for (; *plain; ++plain)
                folded.Put(QLatin1Char(*plain));
        } else {
            folded.Put(c.toCaseFolded());
        }
    }
    return folded.Take();
}
