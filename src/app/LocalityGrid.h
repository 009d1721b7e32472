#pragma once

#include "localities/Locality.h"

#include <QTableView>

class TLocalityModel;

// The grid "StringGrid1": the only copy of the locality database while the
// program runs, one record per row. Records count from 1; 0 means none.
// A view over the records themselves, so that a database of a hundred
// thousand places costs no more than its texts.
class TLocalityGrid : public QTableView {
    Q_OBJECT

public:
    explicit TLocalityGrid(QWidget *parent = nullptr);

    int RecordCount() const;
    int CurrentRecord() const;
    TLocality Record(int record) const;
    QVector<TLocality> Records() const;

    // Replaces every row; selects nothing and picks nothing.
    void SetRecords(const QVector<TLocality> &records);
    // Hands the records over and leaves no row, so that they can be changed
    // without a copy and set again.
    QVector<TLocality> TakeRecords();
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
    TLocalityModel *m_model;
};
