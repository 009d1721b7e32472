#pragma once

#include "localities/Locality.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLineEdit;
class TSpinEdit;

// The group box "grpLokality": a locality's name, its clock offset, and its
// latitude and longitude in degrees, minutes, seconds and hemisphere, all
// held as text.
class TLocationGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit TLocationGroup(QWidget *parent = nullptr);

    // Shows a record; a hemisphere list selects the item its text stands
    // for. Tells nothing: the one who shows a record applies it whole.
    void ShowLocality(const TLocality &locality);
    // No record to show: every input empty, no hemisphere chosen.
    void ShowNoLocality();
    // The inputs as a record, the hemispheres as their letters.
    TLocality Locality() const;
    // The input of a field, for the focus.
    QWidget *Input(TLocalityField field) const;

    // The inputs of own-data mode at its start: zeros, north and east.
    static TLocality OwnDataStart();

signals:
    // The user changed a number or a hemisphere.
    void changed();
    // The user changed the name, which is not computed with.
    void nameChanged();

private:
    void limitAngle(const TAngleFields &fields);

    QLineEdit *m_name = nullptr;
    // Indexed by record field; nullptr where the field has no spin edit.
    std::array<TSpinEdit *, LocalityFieldCount> m_spins{};
    std::array<QComboBox *, LocalityFieldCount> m_hemispheres{};
    bool m_showing = false; // a record is being shown, not typed
};
