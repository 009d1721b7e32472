#pragma once

#include "platform/FileRead.h"
#include "platform/Folders.h"
#include "texts/Languages.h"
#include "texts/TimeBases.h"

#include <QString>

#include <optional>

// What the settings file keeps between runs.
struct TOrvikSettings {
    int left = 50; // the main window's left edge, screen pixels
    int top = 50;  // its top edge
    TUiLanguage language = ulSlovak;
    TTimeFormat timeFormat = tfCet;
};

// A value that is missing, not an integer or out of its range reads as its default.
TOrvikSettings ReadSettings(const QString &path);

struct TSettingsRead {
    TOrvikSettings settings;
    // Why the file was not read (not an ordinary file, too large, not
    // readable): the settings are the defaults. Nothing when it was read or
    // when there is none.
    std::optional<TFileRefusal> refusal;
};

// ReadSettings, telling a file that was refused apart from one that is missing.
TSettingsRead ReadSettingsFile(const QString &path);

// Writes the four keys in their order; every other line of the file stays.
// Throws TFileWriteError when the file cannot be written.
void WriteSettings(const QString &path, const TOrvikSettings &settings);
