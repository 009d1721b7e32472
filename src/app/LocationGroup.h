#pragma once

#include "localities/Locality.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLineEdit;
class TSpinEdit;
class TSunTime;

// The group box "grpLokality": a locality's name, its clock offset, and its
// latitude and longitude in degrees, minutes, seconds and hemisphere. It holds
// text; the sun-time component gets numbers from it.
class TLocationGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TLocationGroup(QWidget *parent = nullptr);

    // Copies a record into the inputs, field by field in record order.
    void ShowLocality(const TLocality &locality);
    // The inputs as a record, the hemispheres as their letters.
    TLocality Locality() const;
    // Degrees, minutes, seconds and hemisphere of both angles, latitude first.
    void ApplyTo(TSunTime &sunTime) const;
    // The clock offset in hours: the signed hours plus the minutes.
    long double ClockOffsetHours() const;

    // The first input that a new record may not hold: a blank name, an empty
    // number or one out of its field's range. Throws TConversionError for a
    // text that is no integer at all.
    QWidget *FirstFailingInput() const;
    // The empty inputs of own-data mode.
    void ClearForOwnData();
    // No record to show: every input empty, no hemisphere chosen.
    void ShowNoLocality();

    QString Name() const;

signals:
    // A number or a hemisphere changed, by the user or by the program.
    void changed();

private:
    QLineEdit *m_name = nullptr;
    // Indexed by record field; nullptr where the field has no spin edit.
    std::array<TSpinEdit *, LocalityFieldCount> m_spins{};
    std::array<QComboBox *, LocalityFieldCount> m_hemispheres{};
};
