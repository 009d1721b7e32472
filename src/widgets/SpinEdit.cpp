#include "widgets/SpinEdit.h"

#include "platform/Integer.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <limits>

TSpinEdit::TSpinEdit(int min, int max, int step, QWidget *parent)
    : QAbstractSpinBox(parent)
    , m_min(min)
    , m_max(std::max(min, max))
    , m_step(step)
{
    // No text of its own: the one who makes it gives it its text, after its
    // font, so that the text is laid out once.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        update(); // the arrows' enabled look follows the text
        emit changed();
    });
}

QString TSpinEdit::text() const
{
    return lineEdit()->text();
}

void TSpinEdit::setText(const QString &text)
{
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
}

int TSpinEdit::value() const
{
    // A number beyond every int counts as the nearest int.
    return ParseClampedInteger(text(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
        .value_or(m_min);
}

void TSpinEdit::setMaximum(int max)
{
    max = std::max(m_min, max);
    if (max == m_max)
        return;
    m_max = max;
    m_sizeHint = QSize(); // room for the bound's digits
    updateGeometry();
    update(); // the arrows' enabled look
}

void TSpinEdit::stepBy(int steps)
{
    setText(QString::number(clamped(qint64(value()) + qint64(steps) * m_step)));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (QString::number(clamped(qint64(value()) + m_step)) != text())
        enabled |= StepUpEnabled;
    if (QString::number(clamped(qint64(value()) - m_step)) != text())
        enabled |= StepDownEnabled;
    return enabled;
}

QSize TSpinEdit::sizeHint() const
{
    ensurePolished();
    // Measured once per font and style: every layout pass asks for it.
    if (m_sizeHint.isValid())
        return m_sizeHint;
    // Room for a signed three-digit number and the cursor, as QSpinBox reckons it.
    const QFontMetrics metrics(font());
    const QString widest = QStringLiteral("-888 ");
    const int width = std::max({metrics.horizontalAdvance(widest),
                                metrics.horizontalAdvance(QString::number(m_min) + u' '),
                                metrics.horizontalAdvance(QString::number(m_max) + u' ')})
                      + 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    m_sizeHint = style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                           QSize(width, lineEdit()->sizeHint().height()), this);
    return m_sizeHint;
}

QSize TSpinEdit::minimumSizeHint() const
{
    return sizeHint();
}

void TSpinEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizeHint = QSize();
    QAbstractSpinBox::changeEvent(event);
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    // Typed characters are limited; shortcuts such as paste let in any text.
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QString typed = event->text();
    const bool rejected = !shortcut
                          && std::any_of(typed.begin(), typed.end(),
                                         [this](QChar c) { return c.isPrint() && !isTypable(c); });
    if (rejected) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // A menu popping up or another window coming forward does not leave the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        bringIntoRange();
        emit left();
    }
}

int TSpinEdit::clamped(qint64 value) const
{
    return int(std::clamp<qint64>(value, m_min, m_max));
}

bool TSpinEdit::isTypable(QChar c) const
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || locale().decimalPoint() == c;
}

void TSpinEdit::bringIntoRange()
{
    // A number in the range stays as typed ("+5" too); any other number,
    // however many digits it has, becomes the nearest bound.
    const std::optional<int> number = ParseInteger(text());
    if (!number || *number < m_min || *number > m_max)
        setText(QString::number(ParseClampedInteger(text(), m_min, m_max).value_or(m_min)));
}
