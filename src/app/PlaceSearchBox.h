#pragma once

#include "places/PlaceSearch.h"
#include "texts/Languages.h"

#include <QLineEdit>
#include <QLocale>

class QTreeWidget;
class TPlaceFinder;

// The search box "Hladat" above the locality grid. As the user types, the
// places found drop down in a list under it ("Najdene"), best first, each
// with its country and inhabitants. The keyboard stays in the box: Down and
// Up, Page Down and Page Up move in the list, Enter takes the place marked,
// Esc closes the list and, pressed again, empties the box. A click takes a
// place too.
class TPlaceSearchBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TPlaceSearchBox(TPlaceFinder &finder, QWidget *parent = nullptr);

    // The words and the number format of the list.
    void SetLanguage(TUiLanguage language, const QLocale &locale);

signals:
    // The user took a place; the box is empty again.
    void taken(const TPlaceMatch &place);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void Search();
    void ShowList();
    void HideList();
    bool ListShown() const;
    void MoveInList(int rows);
    void Take(int row);

    TPlaceFinder &m_finder;
    TUiLanguage m_language = ulSlovak;
    QLocale m_locale;
    QList<TPlaceMatch> m_found;
    // Over the controls below the box, so a child of the window; made when first shown.
    QTreeWidget *m_list = nullptr;
};
