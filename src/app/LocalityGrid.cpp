#include "app/LocalityGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>

#include <algorithm>

namespace {
constexpr int nameColumnWidth = 130;
constexpr int fieldColumnWidth = 35;
constexpr int recordRowHeight = 16;
} // namespace

// The records as rows, their fields as columns, the titles as the header.
class TLocalityModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_records.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : LocalityFieldCount;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_records[index.row()][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_titles.size())
            return {};
        return m_titles[section];
    }

    const QVector<TLocality> &Records() const { return m_records; }
    void SetRecords(QVector<TLocality> records)
    {
        beginResetModel();
        m_records = std::move(records);
        endResetModel();
    }
    void SetTitles(const QStringList &titles)
    {
        m_titles = titles;
        emit headerDataChanged(Qt::Horizontal, 0, LocalityFieldCount - 1);
    }

private:
    // One empty row and no titles until the load fills them.
    QVector<TLocality> m_records{TLocality{}};
    QStringList m_titles;
};

TLocalityGrid::TLocalityGrid(QWidget *parent)
    : QTableView(parent), m_model(new TLocalityModel(this))
{
    setObjectName(QStringLiteral("StringGrid1"));
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(recordRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(20);
    setColumnWidth(lfMesto, nameColumnWidth);
    for (int column = lfHod; column < LocalityFieldCount; ++column)
        setColumnWidth(column, fieldColumnWidth);

    // Records selected by the program block this.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &previous) {
                if (current.isValid() && current.row() != previous.row())
                    emit picked();
            });
}

int TLocalityGrid::RecordCount() const
{
    return m_model->rowCount();
}

int TLocalityGrid::CurrentRecord() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

TLocality TLocalityGrid::Record(int record) const
{
    if (record < 1 || record > RecordCount())
        return {};
    return m_model->Records()[record - 1];
}

QVector<TLocality> TLocalityGrid::Records() const
{
    return m_model->Records();
}

void TLocalityGrid::SetRecords(const QVector<TLocality> &records)
{
    const QSignalBlocker block(this);
    m_model->SetRecords(records);
}

QVector<TLocality> TLocalityGrid::TakeRecords()
{
    const QSignalBlocker block(this);
    QVector<TLocality> records = m_model->Records();
    m_model->SetRecords({});
    return records;
}

void TLocalityGrid::SelectRecord(int record)
{
    const QSignalBlocker block(this);
    if (record >= 1 && record <= RecordCount())
        setCurrentIndex(m_model->index(record - 1, 0));
    else
        setCurrentIndex({});
}

QModelIndex TLocalityGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // A row is a whole record, so Home and End go to the first and the last
    // record, as Ctrl+Home and Ctrl+End do, not along the row.
    if (cursorAction == MoveHome || cursorAction == MoveEnd)
        modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(cursorAction, modifiers);
}

void TLocalityGrid::SetTitles(const QStringList &titles)
{
    m_model->SetTitles(titles);
    for (int column = lfHod; column < LocalityFieldCount; ++column)
        setColumnWidth(column, std::max(fieldColumnWidth, horizontalHeader()->sectionSizeHint(column)));
}
