#include "texts/Languages.h"

namespace {

const TLanguageInfo languages[UiLanguageCount] = {
    {ulSlovak, "mnuSlovensky", "sk", ":/i18n/qtbase_sk.qm", "orvik.htm"},
    {ulEnglish, "mnuAnglicky", "en", nullptr, "orvik_en.htm"},
    {ulHungarian, "mnuMadarsky", "hu", ":/i18n/qtbase_hu.qm", "orvik_hu.htm"},
};

} // namespace

QString TTriText::in(TUiLanguage language, const QStringList &arguments) const
{
    QString filled = in(language);
    for (const QString &argument : arguments)
        filled = filled.arg(argument);
    return filled;
}

std::span<const TLanguageInfo> UiLanguages()
{
    return languages;
}

const TLanguageInfo &LanguageInfo(TUiLanguage language)
{
    return languages[language];
}
