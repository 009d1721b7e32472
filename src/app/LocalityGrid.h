#pragma once

#include <QTableView>

class TLocalityDatabase;
class TLocalityModel;

// The grid "StringGrid1": a view of the locality database, one record per
// row, the column titles above. Records count from 1; 0 means none. Until
// it has titles it shows one empty row, as before any file was read.
class TLocalityGrid : public QTableView {
    Q_OBJECT

public:
    explicit TLocalityGrid(const TLocalityDatabase &database, QWidget *parent = nullptr);

    int CurrentRecord() const;
    // Selects a record without raising picked(); anything else selects none.
    void SelectRecord(int record);
    // The column titles; a narrow column widens where its title would not fit.
    void SetTitles(const QStringList &titles);

signals:
    // The user moved to another record, by mouse or keyboard.
    void picked();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    const TLocalityDatabase &m_database;
    TLocalityModel *m_model;
};
