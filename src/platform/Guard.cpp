#include "platform/Guard.h"

#include "platform/Dialogs.h"

#include <QPointer>
#include <QWidget>

#include <limits>

namespace {

const QString ErrorBoxTitle = QStringLiteral("Orvik 4.0");

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<int> TryStrToInt(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;

    // The magnitude of the most negative int exceeds the largest int: gather it in 64 bits.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min())
                                  : qint64(std::numeric_limits<int>::max());
    qint64 magnitude = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return int(negative ? -magnitude : magnitude);
}

int StrToInt(const QString &text)
{
    if (const auto value = TryStrToInt(text))
        return *value;
    throw TConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
}

QString ErrorBoxText(const QString &message)
{
    if (message.isEmpty() || message.endsWith(u'.'))
        return message;
    return message + u'.';
}

void RunGuarded(IDialogs &dialogs, QWidget *parent, const std::function<void()> &handler)
{
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown failure");
    }
    dialogs.message(parent, IDialogs::Icon::Error, ErrorBoxTitle, ErrorBoxText(message));
}

std::function<void()> Guarded(IDialogs &dialogs, QWidget *parent, std::function<void()> handler)
{
    // A window that is gone by the time the signal comes leaves the box without a parent.
    return [&dialogs, owner = QPointer<QWidget>(parent), handler = std::move(handler)] {
        RunGuarded(dialogs, owner.data(), handler);
    };
}
