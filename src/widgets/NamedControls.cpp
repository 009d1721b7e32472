/*
 * Collects a window's named objects into a hash once and then writes table texts to them by name.
 * Each text is taken in the given language and goes through a chain of casts that picks the setter
 * for the object's type. The hash holds plain pointers it does not own, and objects added or
 * renamed later are not in it.
 */
#include "widgets/NamedControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

namespace {

void setCaption(QObject *target, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(target))
        label->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(target))
        group->setTitle(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(target))
        button->setText(text);
    else if (auto *action = qobject_cast<QAction *>(target))
        action->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(target))
        menu->setTitle(text);
}

void setHint(QObject *target, const QString &text)
{
    // A QMenu is a QWidget too, so it must be tested first; its hint belongs on the action that
    // stands for it in its parent menu.
    if (auto *menu = qobject_cast<QMenu *>(target))
        menu->menuAction()->setStatusTip(text);
    else if (auto *widget = qobject_cast<QWidget *>(target))
        widget->setStatusTip(text);
    else if (auto *action = qobject_cast<QAction *>(target)) {
        action->setStatusTip(text);
        action->setToolTip(text);
    }
}

} // namespace

TNamedControls::TNamedControls(const QObject &root)
{
    for (QObject *child : root.findChildren<QObject *>()) {
        // With two objects of the same name, the one inserted later replaces the earlier.
        if (!child->objectName().isEmpty())
            m_named.insert(child->objectName(), child);
    }
}

QObject *TNamedControls::find(const char *name) const
{
    // An unknown name gives nullptr, on which each cast fails, so its text is skipped silently.
    return m_named.value(QLatin1String(name));
}

void TNamedControls::applyCaptions(std::span<const TNamedText> texts, TUiLanguage language) const
{
    for (const TNamedText &caption : texts)
        setCaption(find(caption.name), caption.text.in(language));
}

void TNamedControls::applyHints(std::span<const TNamedText> texts, TUiLanguage language) const
{
    for (const TNamedText &hint : texts)
        setHint(find(hint.name), hint.text.in(language));
}
