#pragma once

#include <QString>

// The text of --help: the options, the output's fields and their special
// values, what the times mean, the limits, `localityFile`, the file read
// without --db, and `gazetteerFile`, where the world's places are read.
QString HelpText(const QString &localityFile, const QString &gazetteerFile);
