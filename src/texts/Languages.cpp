#include "texts/Languages.h"

namespace {

const TLanguageInfo languages[UiLanguageCount] = {
    {ulSlovak, "mnuSlovensky", "sk", ":/i18n/qtbase_sk.qm"},
    {ulEnglish, "mnuAnglicky", "en", nullptr},
    {ulHungarian, "mnuMadarsky", "hu", ":/i18n/qtbase_hu.qm"},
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
