/*
 * Setters compare, store and only then signal, so a slot reads the new value and writing the same
 * value back from a handler ends there instead of looping.
 */
#include "app/OrvikState.h"

TOrvikState::TOrvikState(TUiLanguage language, const TTimeBasis &basis, QObject *parent)
    : QObject(parent)
    , m_language(language)
    , m_basis(&basis)
{
}

void TOrvikState::SetLanguage(TUiLanguage language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged();
}

void TOrvikState::SetBasis(const TTimeBasis *basis)
{
    // Ignoring null keeps Basis() non-null; rows are compared by address.
    if (!basis || basis == m_basis)
        return;
    m_basis = basis;
    emit basisChanged();
}

void TOrvikState::SetEntryMode(TEntryMode mode)
{
    if (mode == m_entryMode)
        return;
    m_entryMode = mode;
    emit entryModeChanged();
}

void TOrvikState::SetPlace(const TLocality &place)
{
    if (place == m_place)
        return;
    m_place = place;
    emit placeChanged();
}
