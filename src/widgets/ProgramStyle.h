#pragma once

#include <QProxyStyle>

// The platform's own style, but for the arrows of the tool bar's and the
// menu bar's extension buttons: those are read from their picture files
// only when first drawn, which they never are while the bars have room for
// all they hold (every window builds the buttons, and reading the pictures
// was a noticeable part of the start-up).
class TProgramStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
