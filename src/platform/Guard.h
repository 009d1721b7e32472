#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <stdexcept>

class IDialogs;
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

// Runs a handler; a failure escaping it is shown in the general error box
// ("Orvik 4.0", error icon, OK) and the program goes on.
void RunGuarded(IDialogs &dialogs, QWidget *parent, const std::function<void()> &handler);

// The handler wrapped in RunGuarded, ready to be connected to a signal.
// The dialogs must outlive the connection. A window that is gone by the time
// the signal comes leaves the box without a parent. (A template, so that this
// layer needs no window library: the caller knows its window's class.)
template <class Window>
std::function<void()> Guarded(IDialogs &dialogs, Window *parent, std::function<void()> handler)
{
    return [&dialogs, owner = QPointer<Window>(parent), handler = std::move(handler)] {
        RunGuarded(dialogs, owner.data(), handler);
    };
}
