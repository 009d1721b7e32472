#include "app/Settings.h"

#include "platform/IniFile.h"

namespace {

struct TSettingKey {
    const char *section;
    const char *key;
    int TOrvikSettings::*field;
    bool (*inRange)(int value); // nullptr: any integer
};

// A hand-edited language or time basis out of range would leave the window
// without captions, so it reads as the default.
const TSettingKey keys[] = {
    {"Poloha", "vlavo", &TOrvikSettings::left, nullptr},
    {"Poloha", "hore", &TOrvikSettings::top, nullptr},
    {"Nastavenie", "jazyk", &TOrvikSettings::language, [](int value) { return IsUiLanguage(value); }},
    {"Nastavenie", "formatcasu", &TOrvikSettings::timeFormat, [](int value) { return FindTimeBasis(value) != nullptr; }},
};

} // namespace

TSettingsRead ReadSettingsFile(const QString &path)
{
    const TIniFile ini(path);
    TOrvikSettings settings;
    for (const TSettingKey &key : keys) {
        const int value = ini.ReadInteger(QLatin1String(key.section), QLatin1String(key.key), settings.*key.field);
        if (!key.inRange || key.inRange(value))
            settings.*key.field = value;
    }
    return {settings, ini.refusal()};
}

TOrvikSettings ReadSettings(const QString &path)
{
    return ReadSettingsFile(path).settings;
}

void WriteSettings(const QString &path, const TOrvikSettings &settings)
{
    TIniFile ini(path);
    for (const TSettingKey &key : keys)
        ini.WriteInteger(QLatin1String(key.section), QLatin1String(key.key), settings.*key.field);
    ini.Save();
}
