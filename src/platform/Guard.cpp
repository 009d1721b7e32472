/*
 * Turns a failure that escapes a handler into an error box in the window's language. RunGuarded
 * catches it, FailureMessage picks the words, and ErrorBoxText finishes them. The language travels
 * as a dynamic property that SetWindowLanguage stores on a window and windowLanguage looks up
 * through the chain of parents.
 */
#include "platform/Guard.h"

#include "platform/Dialogs.h"
#include "platform/Integer.h"
#include "platform/SafeFile.h"
#include "texts/Texts.h"

#include <QObject>
#include <QVariant>

#include <new>
#include <optional>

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

namespace {

const char *const languageProperty = "orvikUiLanguage";

std::optional<TUiLanguage> windowLanguage(const QObject *window)
{
    // The nearest owner with the property wins; a null window skips the loop and yields no
    // language.
    for (const QObject *owner = window; owner; owner = owner->parent()) {
        const QVariant language = owner->property(languageProperty);
        if (language.isValid())
            return TUiLanguage(language.toInt());
    }
    return std::nullopt;
}

} // namespace

void SetWindowLanguage(QObject *window, TUiLanguage language)
{
    window->setProperty(languageProperty, int(language));
}

QString FailureMessage(const std::exception &failure, const QObject *window)
{
    const std::optional<TUiLanguage> language = windowLanguage(window);
    // Without a language even these two kinds of failure fall through to what().
    if (language) {
        if (const auto *unwritten = dynamic_cast<const TFileWriteError *>(&failure))
            return unwritten->message(*language);
        // The library's own words would be English, and no help to anyone.
        if (dynamic_cast<const std::bad_alloc *>(&failure))
            return Boxes::OutOfMemory.in(*language);
    }
    return QString::fromUtf8(failure.what());
}

void RunGuarded(IDialogs &dialogs, QWidget *parent, const std::function<void()> &handler, const QObject *speaker)
{
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception &e) {
        message = FailureMessage(e, speaker);
    } catch (...) {
        message = QStringLiteral("Unknown failure");
    }
    // Shown only after the catch blocks have ended, so the text has to be copied out of the
    // exception before it is destroyed.
    dialogs.message(parent, IDialogs::Icon::Error, ProgramTitle, ErrorBoxText(message));
}
