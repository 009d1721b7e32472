#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Arguments arrive as bytes, and a file name among them need not be UTF-8.
// Each byte that is not part of valid UTF-8 stands in the text for itself as
// one of the code points U+DC80 to U+DCFF, which valid text never holds
// alone, so the name comes back byte for byte.
QString ArgumentText(QByteArrayView bytes);

// The bytes of an argument's text, stray bytes as they came.
QByteArray ArgumentBytes(QStringView text);

// The stray byte that a code unit of an argument's text stands for; -1 for
// any other code unit. The text's own surrogate pairs are never stray bytes.
int StrayByte(QStringView text, qsizetype index);

// The text with each stray byte shown as U+FFFD, for where it is shown.
QString ShownArgument(QStringView text);

// The message as one line: a typed argument may hold line breaks, other
// control characters or stray bytes, shown escaped (\n, \u0001, \xff).
QString OneLine(QStringView message);
