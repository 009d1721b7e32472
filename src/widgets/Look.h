#pragma once

#include <QFont>
#include <QLatin1String>
#include <QObject>

class QToolButton;
class QWidget;

// Gives a new control its object name, by which texts and tests find it.
template <class Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Blue text through the palette: a style sheet would put the whole window
// under the slower style-sheet style.
void setBlueText(QWidget *widget);

// The widget's font in bold.
QFont boldFont(const QWidget *widget);

// A tool button whose pressed look is set by the program alone (the tool bar
// keeps a click from latching it): enabled or not, shown pressed or not.
void setPressed(QToolButton *button, bool enabled, bool pressed);

// Moves a window, at its present size, to the middle of its screen.
void placeInScreenCentre(QWidget *window);
