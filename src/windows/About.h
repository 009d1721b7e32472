#pragma once

#include "texts/Languages.h"

#include <QDialog>

#include <functional>

class QLabel;
class QUrl;

// The product, its author and copyright, and two links that the desktop opens.
// OK, Enter and Escape close it.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    TfrmAbout(TUiLanguage language, std::function<void(const QUrl &)> openUrl, QWidget *owner = nullptr);

private:
    void Label3Click();
    void Label6Click();

    std::function<void(const QUrl &)> m_openUrl;
};
