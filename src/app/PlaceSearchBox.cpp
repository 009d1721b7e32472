/*
 * Typing runs a search whose matches are kept in m_found and drawn as rows of a list laid over the
 * window. Row numbers in the list are indexes into m_found, and the key handling, the clicks and
 * Take all rely on that. Focus drives the rest: gaining it starts the loading of the gazetteer,
 * losing it hides the list. Taking a place empties the box before the signal goes out.
 */
#include "app/PlaceSearchBox.h"

#include "app/PlaceFinder.h"
#include "texts/Texts.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace {

// More places than anyone looks through for one name; the list scrolls.
constexpr int placesListed = 50;
constexpr int rowsShown = 10;
enum TColumn { cName, cCountry, cPeople, ColumnCount };

} // namespace

TPlaceSearchBox::TPlaceSearchBox(TPlaceFinder &finder, QWidget *parent)
    : QLineEdit(parent)
    , m_finder(finder)
{
    setObjectName(QStringLiteral("Hladat"));
    // Room for the name of a town, as the grid's first column has.
    setFixedWidth(fontMetrics().averageCharWidth() * 18);
    // textEdited comes from the user's edits only, so the clear() calls in this class start no
    // search.
    connect(this, &QLineEdit::textEdited, this, &TPlaceSearchBox::Search);
    // A name typed before the gazetteer was ready is searched again, but only while the box has
    // focus, or the list would open with nobody using it.
    connect(&m_finder, &TPlaceFinder::worldRead, this, [this] {
        if (hasFocus())
            Search();
    });
}

void TPlaceSearchBox::SetLanguage(TUiLanguage language, const QLocale &locale)
{
    m_language = language;
    m_locale = locale;
    // Redraws the matches already in m_found; no new search is needed.
    if (ListShown())
        ShowList();
}

void TPlaceSearchBox::focusInEvent(QFocusEvent *event)
{
    // Runs at every focus, which is cheap because Prepare returns at once after its first call.
    m_finder.Prepare();
    QLineEdit::focusInEvent(event);
}

void TPlaceSearchBox::focusOutEvent(QFocusEvent *event)
{
    // A click on the list does not get here first, since the list takes no focus; the row is still
    // there to be taken.
    HideList();
    QLineEdit::focusOutEvent(event);
}

void TPlaceSearchBox::keyPressEvent(QKeyEvent *event)
{
    // One row less than the list shows, 9 of 10, so a row stays in view as a landmark across a
    // page.
    const int page = rowsShown - 1;
    switch (event->key()) {
    case Qt::Key_Down:
        if (ListShown())
            MoveInList(1);
        else
            Search();
        return;
    case Qt::Key_Up:
        MoveInList(-1);
        return;
    case Qt::Key_PageDown:
        MoveInList(page);
        return;
    case Qt::Key_PageUp:
        MoveInList(-page);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed even with no list open, so the base class never sees it and
        // returnPressed is not emitted.
        if (ListShown() && m_list->currentItem())
            Take(m_list->indexOfTopLevelItem(m_list->currentItem()));
        return;
    case Qt::Key_Escape:
        if (ListShown())
            HideList();
        else
            clear();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void TPlaceSearchBox::Search()
{
    m_found = m_finder.Find(text(), placesListed);
    // With the gazetteer unreadable the list opens even without matches, to show the notice row.
    if (m_found.isEmpty() && !m_finder.WorldUnreadable())
        HideList();
    else
        ShowList();
}

bool TPlaceSearchBox::ListShown() const
{
    return m_list && m_list->isVisible();
}

void TPlaceSearchBox::ShowList()
{
    if (!m_list) {
        m_list = new QTreeWidget(window());
        m_list->setObjectName(QStringLiteral("Najdene"));
        // The keyboard stays in the box, which moves in the list for it.
        m_list->setFocusPolicy(Qt::NoFocus);
        m_list->setColumnCount(ColumnCount);
        m_list->setHeaderHidden(true);
        m_list->setRootIsDecorated(false);
        m_list->setUniformRowHeights(true);
        m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list->header()->setStretchLastSection(false);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(m_list, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem *item) { Take(m_list->indexOfTopLevelItem(item)); });
    }
    // Rows are rebuilt in the order of m_found, which keeps row numbers and indexes equal.
    m_list->clear();
    QFont own = m_list->font();
    own.setBold(true);
    for (const TPlaceMatch &place : m_found) {
        // A population of 0 or less leaves the column blank instead of showing a number.
        const QString people = place.own ? PlaceTexts::OwnRecord.in(m_language)
                               : place.population > 0 ? m_locale.toString(place.population)
                                                      : QString();
        auto *item = new QTreeWidgetItem(m_list, {place.name, place.country, people});
        item->setTextAlignment(cPeople, Qt::AlignRight | Qt::AlignVCenter);
        if (place.own) {
            for (int column = 0; column < ColumnCount; ++column)
                item->setFont(column, own);
        }
    }
    if (m_finder.WorldUnreadable()) {
        // The notice goes after the places so that their row numbers stay right. Its own row
        // equals m_found.size(), which Take refuses.
        auto *item = new QTreeWidgetItem(m_list, {PlaceTexts::WorldUnreadable.in(m_language)});
        item->setFlags(Qt::NoItemFlags);
        item->setFirstColumnSpanned(true);
    }
    if (!m_found.isEmpty())
        m_list->setCurrentItem(m_list->topLevelItem(0));

    // Under the box, its right edges with the box's; as wide as its places ask.
    const int rows = std::min(m_list->topLevelItemCount(), rowsShown);
    // The first row's height serves for all, as the rows are uniform; the callers open the list
    // only when it has at least one row.
    const int rowHeight = m_list->sizeHintForRow(0);
    const int frame = 2 * m_list->frameWidth();
    // Room for the scroll bar is kept even when few rows make it unnecessary.
    int width = frame + m_list->verticalScrollBar()->sizeHint().width();
    const int gap = 2 * m_list->fontMetrics().averageCharWidth();
    for (int column = 0; column < ColumnCount; ++column) {
        m_list->resizeColumnToContents(column);
        m_list->setColumnWidth(column, m_list->header()->sectionSize(column) + gap);
        width += m_list->header()->sectionSize(column);
    }
    // At least as wide as the box and at most as wide as the window.
    width = std::clamp(width, this->width(), window()->width());
    const QPoint corner = mapTo(window(), rect().bottomRight());
    // The corner is the box's last pixel, hence the + 1: with x at 499 and a width of 200 the list
    // starts at 300 and ends at 499. A list too wide for that starts at the window's left edge.
    m_list->setGeometry(std::max(0, corner.x() - width + 1), corner.y() + 1, width, rows * rowHeight + frame);
    m_list->show();
    m_list->raise();
}

void TPlaceSearchBox::HideList()
{
    if (m_list)
        m_list->hide();
}

void TPlaceSearchBox::MoveInList(int rows)
{
    if (!ListShown() || m_found.isEmpty())
        return;
    const int current = m_list->currentItem() ? m_list->indexOfTopLevelItem(m_list->currentItem()) : 0;
    // The limit is the last place, not the last row, so the notice is never marked. With 12
    // places, a page down from row 5 gives 14 and stops at 11.
    const int row = std::clamp(current + rows, 0, int(m_found.size()) - 1);
    m_list->setCurrentItem(m_list->topLevelItem(row));
}

void TPlaceSearchBox::Take(int row)
{
    if (row < 0 || row >= m_found.size())
        return;
    // A copy, because m_found is emptied before the signal hands the place on.
    const TPlaceMatch place = m_found[row];
    HideList();
    clear();
    m_found.clear();
    emit taken(place);
}
