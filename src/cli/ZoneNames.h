#pragma once

#include <QString>
#include <QStringList>

// The zone names of the system's time zone database: every zone and link
// its tzdata.zi lists (Europe/Bratislava, Etc/UTC, US/Eastern), read from
// TZDIR or /usr/share/zoneinfo; without that file, the zones Qt lists. Qt
// itself would also take any POSIX rule ("CEST", "SEC"), which names no
// place and gives UTC under another name.
const QStringList &SystemZoneNames();

bool IsSystemZoneName(const QString &name);

// The names of `names` a user most likely meant by `typed`, nearest first:
// by the edit distance, ignoring case, to the whole name or to its last part
// (the city), ties in the list's order.
QStringList NearestZoneNames(const QString &typed, const QStringList &names, int count);
