#pragma once

#include "texts/Languages.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <stdexcept>

class IDialogs;
class QObject;
class QWidget;

// A text that was read as an integer and is not one.
class TConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text read by ParseInteger; throws TConversionError
// "'<text>' is not a valid integer value" when it is not an integer.
int StrToInt(const QString &text);

// The text of the general error box: the message with a full stop at its end.
QString ErrorBoxText(const QString &message);

// The interface language of a window, set on the window itself; the general
// error box asks its parent and the parent's owners for it.
void SetWindowLanguage(QObject *window, TUiLanguage language);

// What the general error box says about a failure: the program's own words
// for a file that cannot be written, and for memory that ran out, in the
// language of the window (or of its nearest owner that has one), else the
// failure's own message.
QString FailureMessage(const std::exception &failure, const QObject *window);

// Runs a handler; a failure escaping it is shown in the general error box
// ("Orvik 4.0", error icon, OK) and the program goes on. The box speaks the
// language of `speaker` (the parent, passed as an object: this layer knows no
// widgets), when it has one.
void RunGuarded(IDialogs &dialogs, QWidget *parent, const std::function<void()> &handler,
                const QObject *speaker = nullptr);

// The handler wrapped in RunGuarded, ready to be connected to a signal.
// The dialogs must outlive the connection. A window that is gone by the time
// the signal comes leaves the box without a parent. (A template, so that this
// layer needs no window library: the caller knows its window's class.)
template <class Window>
std::function<void()> Guarded(IDialogs &dialogs, Window *parent, std::function<void()> handler)
{
    return [&dialogs, owner = QPointer<Window>(parent), handler = std::move(handler)] {
        RunGuarded(dialogs, owner.data(), handler, owner.data());
    };
}
