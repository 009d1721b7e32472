#include "app/LocalityGrid.h"

#include <QHeaderView>

#include <algorithm>

namespace {
constexpr int nameColumnWidth = 130;
constexpr int fieldColumnWidth = 35;
constexpr int recordRowHeight = 16;
} // namespace

TLocalityGrid::TLocalityGrid(QWidget *parent)
    : QTableWidget(1, LocalityFieldCount, parent)
{
    setObjectName(QStringLiteral("StringGrid1"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(recordRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(20);
    setColumnWidth(lfMesto, nameColumnWidth);
    for (int column = lfHod; column < LocalityFieldCount; ++column)
        setColumnWidth(column, fieldColumnWidth);
    // A title row without titles until the load fills it.
    setHorizontalHeaderLabels(QStringList(LocalityFieldCount, QString()));

    // Rows selected by the program block this.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow) {
        if (row >= 0 && row != previousRow)
            emit picked();
    });
}

int TLocalityGrid::RecordCount() const
{
    return rowCount();
}

int TLocalityGrid::CurrentRecord() const
{
    return currentRow() + 1;
}

TLocality TLocalityGrid::Record(int record) const
{
    TLocality locality;
    for (int column = 0; column < LocalityFieldCount; ++column) {
        if (const QTableWidgetItem *cell = item(record - 1, column))
            locality[column] = cell->text();
    }
    return locality;
}

QVector<TLocality> TLocalityGrid::Records() const
{
    QVector<TLocality> records;
    records.reserve(RecordCount());
    for (int record = 1; record <= RecordCount(); ++record)
        records.append(Record(record));
    return records;
}

void TLocalityGrid::SetRecords(const QVector<TLocality> &records)
{
    const QSignalBlocker block(this);
    setRowCount(int(records.size()));
    for (int row = 0; row < records.size(); ++row) {
        for (int column = 0; column < LocalityFieldCount; ++column)
            setItem(row, column, new QTableWidgetItem(records[row][column]));
    }
}

void TLocalityGrid::SelectRecord(int record)
{
    const QSignalBlocker block(this);
    if (record >= 1 && record <= RecordCount())
        setCurrentCell(record - 1, 0);
    else
        setCurrentCell(-1, -1);
}

QModelIndex TLocalityGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // A row is a whole record, so Home and End go to the first and the last
    // record, as Ctrl+Home and Ctrl+End do, not along the row.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableWidget::moveCursor(cursorAction, modifiers);
}

void TLocalityGrid::SetTitles(const QStringList &titles)
{
    setHorizontalHeaderLabels(titles);
    for (int column = lfHod; column < LocalityFieldCount; ++column)
        setColumnWidth(column, std::max(fieldColumnWidth, horizontalHeader()->sectionSizeHint(column)));
}
