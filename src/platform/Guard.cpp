#include "platform/Guard.h"

#include "platform/Dialogs.h"
#include "texts/Integer.h"
#include "texts/Texts.h"

#include <QPointer>
#include <QWidget>

int StrToInt(const QString &text)
{
    if (const auto value = ParseInteger(text))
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
    dialogs.message(parent, IDialogs::Icon::Error, ProgramTitle, ErrorBoxText(message));
}

std::function<void()> Guarded(IDialogs &dialogs, QWidget *parent, std::function<void()> handler)
{
    // A window that is gone by the time the signal comes leaves the box without a parent.
    return [&dialogs, owner = QPointer<QWidget>(parent), handler = std::move(handler)] {
        RunGuarded(dialogs, owner.data(), handler);
    };
}
