#pragma once

#include <QDialog>

class QLabel;

// The Moon's phase as one picture, nothing else; Esc closes it.
class TfrmFazeMesiaca : public QDialog {
    Q_OBJECT

public:
    explicit TfrmFazeMesiaca(QWidget *owner = nullptr);

    // Shows picture grafika/NN.gif (1-29) of the data folder; throws
    // std::runtime_error "Cannot open file grafika/NN.gif" when it cannot be read.
    void LoadPicture(const QString &dataDir, int picture);

private:
    QLabel *Image1 = nullptr;
};
