#pragma once

#include <QAbstractSpinBox>

// A spin edit that holds text: while it is edited the text may hold any
// number, or no number at all, and only leaving the field brings it into
// the range. value() reads the text as it stands. It starts without text.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    TSpinEdit(int min, int max, int step, QWidget *parent = nullptr);

    QString text() const;
    // Raises changed() when the text differs from the current one.
    void setText(const QString &text);

    // The text as a decimal integer, not limited to the range (a number
    // beyond every int counts as the nearest int); the minimum when the text
    // is not an integer.
    int value() const;
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    // A new upper bound (at least the minimum). The text stays as it is
    // until the field is left, as a typed number does.
    void setMaximum(int max);
    // Writes the nearest bound when the text is no number within the range.
    void bringIntoRange();
    int step() const { return m_step; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the text: typing, pasting, the program, the arrows,
    // and the bound written when the field is left.
    void changed();
    // The user left the field, after its text was brought into the range.
    void left();

protected:
    StepEnabled stepEnabled() const override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int clamped(qint64 value) const;
    bool isTypable(QChar c) const;

    int m_min;
    int m_max;
    int m_step;
    mutable QSize m_sizeHint; // invalid until measured
};
