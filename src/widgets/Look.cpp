#include "widgets/Look.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// Each text measured once: shaping a text is the costly part.
QString widest(const QFontMetrics &metrics, const QStringList &texts)
{
    QString found;
    int foundWidth = -1;
    for (const QString &text : texts) {
        if (const int width = metrics.horizontalAdvance(text); width > foundWidth) {
            found = text;
            foundWidth = width;
        }
    }
    return found;
}

// The widget's width with the widest text put in by `set`, then the shown text back.
template <class Widget>
int widthFor(Widget *widget, const QStringList &texts, QString (Widget::*get)() const,
             void (Widget::*set)(const QString &))
{
    const QString shown = (widget->*get)();
    (widget->*set)(widest(widget->fontMetrics(), texts));
    const int width = widget->sizeHint().width();
    (widget->*set)(shown);
    return width;
}

} // namespace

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

void placeInScreenCentre(QWidget *window)
{
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}

int WidthForTexts(QLabel *label, const QStringList &texts)
{
    return widthFor(label, texts, &QLabel::text, &QLabel::setText);
}

int WidthForTitles(QGroupBox *group, const QStringList &titles)
{
    return widthFor(group, titles, &QGroupBox::title, &QGroupBox::setTitle);
}
