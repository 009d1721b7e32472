#include "texts/Languages.h"

#include <algorithm>

namespace {

const TLanguageInfo languages[UiLanguageCount] = {
    {ulSlovak, "mnuSlovensky", "sk", ":/i18n/qtbase_sk.qm", "orvik.htm"},
    {ulEnglish, "mnuAnglicky", "en", nullptr, "orvik_en.htm"},
    {ulHungarian, "mnuMadarsky", "hu", ":/i18n/qtbase_hu.qm", "orvik_hu.htm"},
};

} // namespace

QString TTriText::in(TUiLanguage language, const QStringList &arguments) const
{
    // In one pass, as QString::arg with several arguments: the lowest
    // numbered marker takes the first argument, and a marker that an
    // argument brings along stays as it is.
    const QString text = in(language);
    QList<int> numbers;
    for (qsizetype at = text.indexOf(u'%'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'%', at + 1)) {
        if (const int number = text[at + 1].digitValue(); number > 0 && !numbers.contains(number))
            numbers << number;
    }
    std::sort(numbers.begin(), numbers.end());
    QString filled;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(u'%'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'%', at + 1)) {
        const qsizetype argument = numbers.indexOf(text[at + 1].digitValue());
        if (argument < 0 || argument >= arguments.size())
            continue;
        filled += text.mid(from, at - from);
        filled += arguments[argument];
        from = at + 2;
    }
    return filled + text.mid(from);
}

std::span<const TLanguageInfo> UiLanguages()
{
    return languages;
}

const TLanguageInfo &LanguageInfo(TUiLanguage language)
{
    return languages[language];
}
