#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a saved table: Windows-1250, CR LF line ends, no byte-order
// mark, nothing added before or after.
struct TTableBytes {
    QByteArray bytes;
    // The characters that Windows-1250 cannot hold, each once in the order
    // they first appear; the file holds "?" in their place.
    QString lost;
};

// `text` holds its line breaks as line feeds.
TTableBytes EncodeTableText(const QString &text);

// The characters of a `lost` list as the user is shown them, each with its
// code, so that invisible ones can be found: "→ (U+2192), 中 (U+4E2D)".
QString LostCharactersText(const QString &lost);
