#pragma once

#include <QFont>
#include <QLatin1String>
#include <QObject>
#include <QStringList>

class QGroupBox;
class QLabel;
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

// Moves a window, at its present size, to the middle of its screen.
void placeInScreenCentre(QWidget *window);
// The widest of these texts in the widget's font.
QString WidestText(const QWidget *widget, const QStringList &texts);
// The width a label, or a group box by its title, asks for with the widest of
// these texts; what it shows stays. A control that is given this width keeps
// it whichever of the texts it shows later.
int WidthForTexts(QLabel *label, const QStringList &texts);
int WidthForTitles(QGroupBox *group, const QStringList &titles);
