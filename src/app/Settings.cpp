/*
 * Maps the settings to integer entries of an ini file through one table, which reading and writing
 * both walk, so that the two agree on sections and keys. Reading starts from default settings and
 * lets each row's setter take or ignore the value found. Writing loads the file, replaces the
 * table's entries and saves.
 */
#include "app/Settings.h"

#include "platform/IniFile.h"

namespace {

// Each key with its field; a value out of its field's range leaves the
// default, as a hand-edited language or time basis out of range would leave
// the window without captions.
struct TSettingKey {
    const char *section;
    const char *key;
    int (*get)(const TOrvikSettings &settings);
    void (*set)(TOrvikSettings &settings, int value);
};

const TSettingKey keys[] = {
    {"Poloha", "vlavo", [](const TOrvikSettings &s) { return s.left; },
     [](TOrvikSettings &s, int value) { s.left = value; }},
    {"Poloha", "hore", [](const TOrvikSettings &s) { return s.top; },
     [](TOrvikSettings &s, int value) { s.top = value; }},
    {"Nastavenie", "jazyk", [](const TOrvikSettings &s) { return int(s.language); },
     [](TOrvikSettings &s, int value) {
         if (IsUiLanguage(value))
             s.language = TUiLanguage(value);
     }},
    {"Nastavenie", "formatcasu", [](const TOrvikSettings &s) { return int(s.timeFormat); },
     [](TOrvikSettings &s, int value) {
         if (const TTimeBasis *basis = FindTimeBasis(value))
             s.timeFormat = basis->format;
     }},
};

} // namespace

TSettingsRead ReadSettingsFile(const QString &path)
{
    const TIniFile ini(path);
    TOrvikSettings settings;
    // The field's present value, still its default here, is the fallback: with no "vlavo" entry,
    // left stays 50.
    for (const TSettingKey &key : keys)
        key.set(settings, ini.ReadInteger(QLatin1String(key.section), QLatin1String(key.key), key.get(settings)));
    return {settings, ini.refusal()};
}

TOrvikSettings ReadSettings(const QString &path)
{
    return ReadSettingsFile(path).settings;
}

void WriteSettings(const QString &path, const TOrvikSettings &settings)
{
    // The file is loaded before it is changed, so that Save has its other lines to write back.
    TIniFile ini(path);
    for (const TSettingKey &key : keys)
        ini.WriteInteger(QLatin1String(key.section), QLatin1String(key.key), key.get(settings));
    ini.Save();
}
