#include "app/LocalityGrid.h"

#include "localities/LocalityDatabase.h"

#include <QAbstractTableModel>
#include <QHeaderView>

#include <algorithm>

namespace {
constexpr int nameColumnWidth = 130;
constexpr int fieldColumnWidth = 35;
constexpr int recordRowHeight = 16;
} // namespace

// The records as rows, their fields as columns, the titles as the header.
// It reads the database itself, so that a database of a hundred thousand
// places is held once.
class TLocalityModel : public QAbstractTableModel {
public:
    TLocalityModel(const TLocalityDatabase &database, QObject *parent)
        : QAbstractTableModel(parent)
        , m_database(database)
    {
        connect(&database, &TLocalityDatabase::aboutToChange, this, [this] { beginResetModel(); });
        connect(&database, &TLocalityDatabase::changed, this, [this] { endResetModel(); });
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        if (parent.isValid())
            return 0;
        return m_titles.isEmpty() ? 1 : m_database.Count();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : LocalityFieldCount;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_database.Count())
            return {};
        return m_database.Records()[index.row()][index.column()];
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_titles.size())
            return {};
        return m_titles[section];
    }

    void SetTitles(const QStringList &titles)
    {
        // The empty row of a grid without titles goes or comes.
        const bool rowsChange = m_titles.isEmpty() != titles.isEmpty();
        if (rowsChange)
            beginResetModel();
        m_titles = titles;
        if (rowsChange)
            endResetModel();
        emit headerDataChanged(Qt::Horizontal, 0, LocalityFieldCount - 1);
    }

private:
    const TLocalityDatabase &m_database;
    QStringList m_titles;
};

TLocalityGrid::TLocalityGrid(const TLocalityDatabase &database, QWidget *parent)
    : QTableView(parent)
    , m_database(database)
    , m_model(new TLocalityModel(database, this))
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

int TLocalityGrid::CurrentRecord() const
{
    const int row = currentIndex().isValid() ? currentIndex().row() + 1 : 0;
    return row <= m_database.Count() ? row : 0;
}

void TLocalityGrid::SelectRecord(int record)
{
    const QSignalBlocker block(this);
    if (record >= 1 && record <= m_database.Count())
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
