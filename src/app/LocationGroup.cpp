#include "app/LocationGroup.h"

#include "widgets/Look.h"
#include "widgets/SpinEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The numeric inputs, in record order; their ranges are the fields' ranges.
// The angles' fields are bold.
struct TSpinRow {
    const char *name;
    TLocalityField field;
    int step;
    const char *initial;
    bool bold;
};

const TSpinRow spinRows[] = {
    {"seHod", lfHod, 1, "0", false},      {"seMin", lfMin, 15, "0", false},
    {"seSirkaST", lfZS1, 1, "50", true},  {"seSirkaMin", lfZS2, 1, "50", true}, {"seSirkaSek", lfZS3, 1, "50", true},
    {"seDlzkaST", lfZD1, 1, "15", true},  {"seDlzkaMin", lfZD2, 1, "15", true}, {"seDlzkaSek", lfZD3, 1, "15", true},
};

// The controls of each angle, latitude above longitude.
struct TAngleRow {
    const TAngleFields &fields;
    const char *title;
    const char *marks;
    const char *direction;
    const char *list;
};

const TAngleRow angleRows[] = {
    {LatitudeFields, "Label5", "lblDlzka", "lblPolohaS", "PolohaS"},
    {LongitudeFields, "Label4", "lblSirka", "lblPolohaD", "PolohaD"},
};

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

// A hemisphere list in bold. QComboBox builds its list of choices on every
// change of its font, to hand the font on; before the list is polished
// nothing needs it, as the choices take the font of the list when they are
// first shown, and the start-up builds no list the user may never open.
class THemisphereList : public QComboBox {
protected:
    void changeEvent(QEvent *event) override
    {
        // Passing QComboBox's own handling by is the point.
        if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished))
            QWidget::changeEvent(event); // NOLINT(bugprone-parent-virtual-call)
        else
            QComboBox::changeEvent(event);
    }
};

int itemOf(const TAngleFields &angle, char letter)
{
    return letter == angle.letters[0] ? 0 : 1;
}

} // namespace

TLocationGroup::TLocationGroup(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpLokality"));
    setEnabled(false);
    auto *grid = new QGridLayout(this);
    const auto typed = [this] {
        if (!m_showing)
            emit changed();
    };

    for (const TSpinRow &row : spinRows) {
        const FieldRange range = *NumericRange(row.field);
        auto *edit = named(new TSpinEdit(range.min, range.max, row.step), row.name);
        if (row.bold)
            edit->setFont(boldFont(edit));
        edit->setText(QLatin1String(row.initial));
        connect(edit, &TSpinEdit::changed, this, typed);
        m_spins[row.field] = edit;
    }

    grid->addWidget(named(new QLabel, "Label3"), 0, 0, 1, 5);
    m_name = named(new QLineEdit, "Edit1");
    connect(m_name, &QLineEdit::textChanged, this, [this] {
        if (!m_showing)
            emit nameChanged();
    });
    grid->addWidget(m_name, 1, 0, 1, 3);
    grid->addWidget(m_spins[lfHod], 1, 3);
    grid->addWidget(m_spins[lfMin], 1, 4);

    int top = 2;
    for (const TAngleRow &angle : angleRows) {
        grid->addWidget(named(new QLabel, angle.title), top, 0, 1, 5);
        grid->addWidget(angleMarks(angle.marks), top + 1, 0, 1, 3);
        grid->addWidget(named(new QLabel, angle.direction), top + 1, 3, 1, 2);
        const TLocalityField parts[] = {angle.fields.degrees, angle.fields.minutes, angle.fields.seconds};
        for (int part = 0; part < 3; ++part)
            grid->addWidget(m_spins[parts[part]], top + 2, part);
        auto *list = named(new THemisphereList, angle.list);
        for (const char letter : angle.fields.letters)
            list->addItem(QString(QLatin1Char(letter)));
        list->setCurrentIndex(-1);
        list->setFont(boldFont(list));
        connect(list, &QComboBox::activated, this, typed);
        grid->addWidget(list, top + 2, 3, 1, 2);
        m_hemispheres[angle.fields.hemisphere] = list;
        limitAngle(angle.fields);
        top += 3;
    }
}

// An angle is limited as a whole: at 90° of latitude or 180° of longitude
// its minutes and seconds go up to 0, brought there as their field, or the
// degrees', is left.
void TLocationGroup::limitAngle(const TAngleFields &fields)
{
    TSpinEdit *degrees = m_spins[fields.degrees];
    const std::array<TSpinEdit *, 2> parts = {m_spins[fields.minutes], m_spins[fields.seconds]};
    connect(degrees, &TSpinEdit::changed, this, [&fields, degrees, parts] {
        for (TSpinEdit *part : parts)
            part->setMaximum(MaxAnglePart(fields, degrees->value()));
    });
    connect(degrees, &TSpinEdit::left, this, [parts] {
        for (TSpinEdit *part : parts)
            part->bringIntoRange();
    });
}

void TLocationGroup::ShowLocality(const TLocality &locality)
{
    m_showing = true;
    // The same text again would put the cursor of one typing it at the end.
    if (m_name->text() != locality[lfMesto])
        m_name->setText(locality[lfMesto]);
    for (const TSpinRow &row : spinRows)
        m_spins[row.field]->setText(locality[row.field]);
    for (const TAngleRow &angle : angleRows) {
        m_hemispheres[angle.fields.hemisphere]->setCurrentIndex(
            itemOf(angle.fields, HemisphereOf(angle.fields, locality[angle.fields.hemisphere])));
    }
    m_showing = false;
}

void TLocationGroup::ShowNoLocality()
{
    ShowLocality({});
    for (const TAngleRow &angle : angleRows)
        m_hemispheres[angle.fields.hemisphere]->setCurrentIndex(-1);
}

TLocality TLocationGroup::Locality() const
{
    TLocality locality;
    locality[lfMesto] = m_name->text();
    for (const TSpinRow &row : spinRows)
        locality[row.field] = m_spins[row.field]->text();
    for (const TAngleRow &angle : angleRows) {
        const TLocalityField field = angle.fields.hemisphere;
        locality[field] = QLatin1Char(angle.fields.letters[m_hemispheres[field]->currentIndex() == 1 ? 1 : 0]);
    }
    return locality;
}

QWidget *TLocationGroup::Input(TLocalityField field) const
{
    if (field == lfMesto)
        return m_name;
    return m_spins[field] ? static_cast<QWidget *>(m_spins[field]) : m_hemispheres[field];
}

TLocality TLocationGroup::OwnDataStart()
{
    TLocality start;
    for (const TSpinRow &row : spinRows)
        start[row.field] = QStringLiteral("0");
    for (const TAngleFields &angle : AngleFields)
        start[angle.hemisphere] = QLatin1Char(angle.northOrEast);
    return start;
}
