#pragma once

#include "platform/Folders.h"
#include "texts/Languages.h"
#include "texts/TimeBases.h"

#include <QString>

// What the settings file keeps between runs.
struct TOrvikSettings {
    int left = 50; // the main window's left edge, screen pixels
    int top = 50;  // its top edge
    int language = ulSlovak; // a TUiLanguage
    int timeFormat = tfCet;  // a TTimeFormat
};

// A value that is missing, not an integer or out of its range reads as its default.
TOrvikSettings ReadSettings(const QString &path);

// Writes the four keys in their order; every other line of the file stays.
// Throws TFileWriteError when the file cannot be written.
void WriteSettings(const QString &path, const TOrvikSettings &settings);
