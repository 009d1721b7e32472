#pragma once

#include <QDialog>

class QLabel;

// The file name of Moon picture 1-29: "01.gif" ... "29.gif".
QString MoonPictureName(int picture);

// The Moon's phase as one picture, nothing else; Esc closes it.
class TfrmFazeMesiaca : public QDialog {
    Q_OBJECT

public:
    explicit TfrmFazeMesiaca(QWidget *owner = nullptr);

    // The title, with the window made wide enough for the window manager to
    // show all of it; the picture stays in the middle.
    void SetTitle(const QString &title);
    // Shows the picture file; false when it cannot be read.
    bool LoadPicture(const QString &path);

private:
    QLabel *Image1 = nullptr;
};
