#pragma once

#include "localities/Locality.h"
#include "texts/Languages.h"
#include "texts/TimeBases.h"

#include <QObject>

// Where the place of the computation comes from.
enum class TEntryMode {
    Database, // the record picked in the grid
    OwnData,  // typed into the location inputs
};

// What the main window's handlers go by: the interface language, the time
// basis, the entry mode and the chosen place. The widgets show it and the
// user's choices are written to it; each field tells of its change.
class TOrvikState : public QObject {
    Q_OBJECT
    Q_PROPERTY(TUiLanguage language READ Language WRITE SetLanguage NOTIFY languageChanged)
    Q_PROPERTY(const TTimeBasis *basis READ Basis WRITE SetBasis NOTIFY basisChanged)
    Q_PROPERTY(TEntryMode entryMode READ EntryMode WRITE SetEntryMode NOTIFY entryModeChanged)
    Q_PROPERTY(TLocality place READ Place WRITE SetPlace NOTIFY placeChanged)

public:
    TOrvikState(TUiLanguage language, const TTimeBasis &basis, QObject *parent = nullptr);

    TUiLanguage Language() const { return m_language; }
    // A row of the one table of time bases, never null.
    const TTimeBasis *Basis() const { return m_basis; }
    TEntryMode EntryMode() const { return m_entryMode; }
    // The place as the location inputs show it: the picked record with its
    // hemispheres as they are read, or the typed place; all empty when there
    // is no record to pick.
    const TLocality &Place() const { return m_place; }
    // A place to compute for: a record picked, or one typed.
    bool HasPlace() const { return m_place != TLocality{}; }

    // Each setter tells of a change only.
    void SetLanguage(TUiLanguage language);
    void SetBasis(const TTimeBasis *basis);
    void SetEntryMode(TEntryMode mode);
    void SetPlace(const TLocality &place);

signals:
    void languageChanged();
    void basisChanged();
    void entryModeChanged();
    void placeChanged();

private:
    TUiLanguage m_language;
    const TTimeBasis *m_basis;
    TEntryMode m_entryMode = TEntryMode::Database;
    TLocality m_place;
};
