/*
 * Puts off loading the two extension-button icons by wrapping them in an icon engine that asks the
 * base style only on first use. Every query of the engine goes through Icon(), which loads the
 * real icon once and keeps it. Other standard icons take the usual path through the proxy style.
 */
#include "widgets/ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {

// A standard icon of a style, asked of the style the first time it is drawn.
class TDeferredIconEngine : public QIconEngine {
public:
    TDeferredIconEngine(QStyle *style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // The copy starts without a loaded icon and asks the style again when it is first used.
    QIconEngine *clone() const override { return new TDeferredIconEngine(m_style, m_which); }

private:
    const QIcon &Icon()
    {
        // If the style is destroyed before the first use, the QPointer is null and the icon stays
        // empty; an icon already loaded goes on working.
        if (m_icon.isNull() && m_style)
            m_icon = m_style->standardIcon(m_which);
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
};

} // namespace

QIcon TProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // The QIcon takes ownership of the engine. The option and widget are not kept, as they may be
    // gone by the time the icon is drawn.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new TDeferredIconEngine(baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
