#pragma once

#include <QString>

// The text of --help: the options, the output's fields and their special
// values, what the times mean, the limits, and `localityFile`, the file read
// without --db.
QString HelpText(const QString &localityFile);
