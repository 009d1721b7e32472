#include "app/LocationGroup.h"

#include "platform/Guard.h"
#include "results/Place.h"
#include "widgets/Look.h"
#include "widgets/SpinEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The numeric inputs, in record order; their ranges are the fields' ranges.
struct TSpinRow {
    const char *name;
    TLocalityField field;
    int step;
    const char *initial;
};

const TSpinRow spinRows[] = {
    {"seHod", lfHod, 1, "0"},       {"seMin", lfMin, 15, "0"},
    {"seSirkaST", lfZS1, 1, "50"},  {"seSirkaMin", lfZS2, 1, "50"}, {"seSirkaSek", lfZS3, 1, "50"},
    {"seDlzkaST", lfZD1, 1, "15"},  {"seDlzkaMin", lfZD2, 1, "15"}, {"seDlzkaSek", lfZD3, 1, "15"},
};

// Latitude above longitude. A record's hemisphere letter selects `exactItem`
// only when it is exactly that item's letter; any other text selects the
// other item.
struct TAngleRow {
    const char *title;
    const char *marks;
    const char *direction;
    TLocalityField degrees; // minutes, seconds and the hemisphere follow
    const char *list;
    const char *letters[2];
    int exactItem;
};

const TAngleRow angleRows[] = {
    {"Label5", "lblDlzka", "lblPolohaS", lfZS1, "PolohaS", {"N", "S"}, 0},
    {"Label4", "lblSirka", "lblPolohaD", lfZD1, "PolohaD", {"W", "E"}, 1},
};

constexpr int hemisphereOffset = 3; // from the degrees field

const TAngleRow &angleRowOf(TLocalityField hemisphere)
{
    return *std::find_if(std::begin(angleRows), std::end(angleRows),
                         [hemisphere](const TAngleRow &row) { return row.degrees + hemisphereOffset == hemisphere; });
}

// The degree, minute and second marks over a row of angle fields.
QLabel *angleMarks(const char *name)
{
    auto *label = named(new QLabel(QStringLiteral(" °        '        ''")), name);
    QFont font = label->font();
    font.setPixelSize(19);
    label->setFont(font);
    setBlueText(label);
    return label;
}

void showHemisphere(QComboBox *list, const TAngleRow &angle, const QString &letter)
{
    const bool exact = letter == QLatin1String(angle.letters[angle.exactItem]);
    list->setCurrentIndex(exact ? angle.exactItem : 1 - angle.exactItem);
}

} // namespace

TLocationGroup::TLocationGroup(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpLokality"));
    setEnabled(false);
    auto *grid = new QGridLayout(this);

    for (const TSpinRow &row : spinRows) {
        const FieldRange range = *NumericRange(row.field);
        auto *edit = named(new TSpinEdit(range.min, range.max, row.step), row.name);
        edit->setText(QLatin1String(row.initial));
        connect(edit, &TSpinEdit::changed, this, &TLocationGroup::changed);
        m_spins[row.field] = edit;
    }

    grid->addWidget(named(new QLabel, "Label3"), 0, 0, 1, 5);
    m_name = named(new QLineEdit, "Edit1");
    grid->addWidget(m_name, 1, 0, 1, 3);
    grid->addWidget(m_spins[lfHod], 1, 3);
    grid->addWidget(m_spins[lfMin], 1, 4);

    int top = 2;
    for (const TAngleRow &angle : angleRows) {
        grid->addWidget(named(new QLabel, angle.title), top, 0, 1, 5);
        grid->addWidget(angleMarks(angle.marks), top + 1, 0, 1, 3);
        grid->addWidget(named(new QLabel, angle.direction), top + 1, 3, 1, 2);
        for (int part = 0; part < 3; ++part) {
            TSpinEdit *edit = m_spins[angle.degrees + part];
            edit->setFont(boldFont(edit));
            grid->addWidget(edit, top + 2, part);
        }
        auto *list = named(new QComboBox, angle.list);
        list->addItems({QLatin1String(angle.letters[0]), QLatin1String(angle.letters[1])});
        list->setCurrentIndex(-1);
        list->setFont(boldFont(list));
        connect(list, &QComboBox::activated, this, &TLocationGroup::changed);
        grid->addWidget(list, top + 2, 3, 1, 2);
        m_hemispheres[angle.degrees + hemisphereOffset] = list;
        top += 3;
    }
}

void TLocationGroup::ShowLocality(const TLocality &locality)
{
    m_name->setText(locality[lfMesto]);
    // In record order: in own-data mode each change is applied as it comes.
    for (int field = lfHod; field < LocalityFieldCount; ++field) {
        if (TSpinEdit *spin = m_spins[field])
            spin->setText(locality[field]);
        else
            showHemisphere(m_hemispheres[field], angleRowOf(TLocalityField(field)), locality[field]);
    }
}

TLocality TLocationGroup::Locality() const
{
    TLocality locality;
    locality[lfMesto] = m_name->text();
    for (const TSpinRow &row : spinRows)
        locality[row.field] = m_spins[row.field]->text();
    for (const TAngleRow &angle : angleRows) {
        const int field = angle.degrees + hemisphereOffset;
        locality[field] = QLatin1String(angle.letters[m_hemispheres[field]->currentIndex() == 1 ? 1 : 0]);
    }
    return locality;
}

void TLocationGroup::ApplyTo(TSunTime &sunTime) const
{
    ApplyLocality(Locality(), sunTime);
}

long double TLocationGroup::ClockOffsetHours() const
{
    return ::ClockOffsetHours(Locality());
}

QWidget *TLocationGroup::FirstFailingInput() const
{
    if (isBlankName(m_name->text()))
        return m_name;
    for (const TSpinRow &row : spinRows) {
        TSpinEdit *spin = m_spins[row.field];
        if (spin->text().isEmpty())
            return spin;
        // A text that is no integer at all ends the add in the general error box.
        const int value = StrToInt(spin->text());
        const FieldRange range = *NumericRange(row.field);
        if (value < range.min || value > range.max)
            return spin;
    }
    return nullptr;
}

void TLocationGroup::ClearForOwnData()
{
    ShowLocality({QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("N"), QStringLiteral("0"), QStringLiteral("0"),
                  QStringLiteral("0"), QStringLiteral("E")});
}

void TLocationGroup::ShowNoLocality()
{
    ShowLocality({});
    for (QComboBox *list : m_hemispheres) {
        if (list)
            list->setCurrentIndex(-1);
    }
}

QString TLocationGroup::Name() const
{
    return m_name->text();
}
