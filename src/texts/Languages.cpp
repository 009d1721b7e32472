#include "texts/Languages.h"

namespace {

const TLanguageInfo languages[UiLanguageCount] = {
    {ulSlovak, "mnuSlovensky", "sk", ":/i18n/qtbase_sk.qm", "orvik.htm"},
    {ulEnglish, "mnuAnglicky", "en", nullptr, "orvik_en.htm"},
    {ulHungarian, "mnuMadarsky", "hu", ":/i18n/qtbase_hu.qm", "orvik_hu.htm"},
};

} // namespace

std::span<const TLanguageInfo> UiLanguages()
{
    return languages;
}

const TLanguageInfo &LanguageInfo(TUiLanguage language)
{
    return languages[language];
}
