#include "widgets/Look.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// Shaping a text is the costly part of measuring it. The sum of its
// characters' advances is cheap and differs from the shaped width only by
// kerning, a pixel here and there; so the texts are ranked by that sum, and
// only those that come within a character's width of the widest are shaped.
QString widest(const QFont &font, const QStringList &texts)
{
    const QFontMetricsF metrics(font);
    QHash<QChar, qreal> advances;
    const auto estimate = [&](const QString &text) {
        qreal width = 0;
        for (const QChar c : text) {
            auto known = advances.constFind(c);
            if (known == advances.constEnd())
                known = advances.insert(c, metrics.horizontalAdvance(c));
            width += *known;
        }
        return width;
    };
    QList<qreal> estimates;
    estimates.reserve(texts.size());
    for (const QString &text : texts)
        estimates << estimate(text);
    const qreal reach = *std::max_element(estimates.cbegin(), estimates.cend()) - metrics.averageCharWidth();

    QString found;
    qreal foundWidth = -1;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (estimates[i] < reach)
            continue;
        if (const qreal width = metrics.horizontalAdvance(texts[i]); width > foundWidth) {
            found = texts[i];
            foundWidth = width;
        }
    }
    return found;
}

// The width `size` gives with the widest text put in by `set`, then the shown text back.
template <class Widget>
int widthFor(Widget *widget, const QStringList &texts, QString (Widget::*get)() const,
             void (Widget::*set)(const QString &), QSize (Widget::*size)() const)
{
    const QString shown = (widget->*get)();
    if (!texts.isEmpty())
        (widget->*set)(widest(widget->font(), texts));
    const int width = (widget->*size)().width();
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

QString WidestText(const QWidget *widget, const QStringList &texts)
{
    return texts.isEmpty() ? QString() : widest(widget->font(), texts);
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
    return widthFor(label, texts, &QLabel::text, &QLabel::setText, &QLabel::sizeHint);
}

int WidthForTitles(QGroupBox *group, const QStringList &titles)
{
    // Only the minimum size makes room for the title; the size hint is the contents'.
    return widthFor(group, titles, &QGroupBox::title, &QGroupBox::setTitle, &QGroupBox::minimumSizeHint);
}
