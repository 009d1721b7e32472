#pragma once

#include "texts/Texts.h"

#include <QHash>
#include <QString>

#include <span>

class QObject;

// The named controls, menus and menu items of one window, found once, so that
// the text tables can reach them by their object names.
class TNamedControls {
public:
    // Every descendant of root that has an object name.
    explicit TNamedControls(const QObject &root);

    QObject *find(const char *name) const;
    template <class T>
    T *get(const char *name) const
    {
        return qobject_cast<T *>(find(name));
    }

    // Label texts, group box titles, button and menu captions.
    void applyCaptions(std::span<const TNamedText> texts, TUiLanguage language) const;
    // Status-bar hints of controls, menus and commands; a command shows its
    // hint as the tooltip of its tool button too.
    void applyHints(std::span<const TNamedText> texts, TUiLanguage language) const;

private:
    QHash<QString, QObject *> m_named;
};
