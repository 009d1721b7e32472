#include "platform/Guard.h"

#include "platform/Dialogs.h"
#include "platform/Integer.h"
#include "texts/Texts.h"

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
