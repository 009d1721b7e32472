#include "widgets/Look.h"

#include <QPalette>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWidget>

void setBlueText(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    widget->setPalette(palette);
}

QFont boldFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

void setPressed(QToolButton *button, bool enabled, bool pressed)
{
    button->setEnabled(enabled);
    button->setProperty("pressed", pressed);
    const QSignalBlocker block(button);
    button->setChecked(pressed);
}

void placeInScreenCentre(QWidget *window)
{
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}
