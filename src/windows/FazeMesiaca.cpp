#include "windows/FazeMesiaca.h"

#include "widgets/Look.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int pictureSide = 120;
// What a title bar holds besides the title, in lines of its font: a title
// drawn in the middle of the bar keeps clear of the three buttons on either
// side, so their room counts twice, with the frame's margins.
constexpr int titleBarLines = 12;

} // namespace

QString MoonPictureName(int picture)
{
    return QStringLiteral("%1.gif").arg(picture, 2, 10, QLatin1Char('0'));
}

TfrmFazeMesiaca::TfrmFazeMesiaca(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFazeMesiaca"));
    setFixedSize(pictureSide, pictureSide);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setGeometry(rect());
}

void TfrmFazeMesiaca::SetTitle(const QString &title)
{
    setWindowTitle(title);
    // The window manager's title font is not known here; window managers
    // mostly draw titles bold in about the window's own font, and the room
    // for the buttons is generous.
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    setFixedSize(std::max(pictureSide, metrics.horizontalAdvance(title) + titleBarLines * metrics.height()),
                 pictureSide);
    Image1->setGeometry(rect());
}

bool TfrmFazeMesiaca::LoadPicture(const QString &path)
{
    QPixmap pixmap;
    if (!pixmap.load(path))
        return false;
    Image1->setPixmap(pixmap);
    return true;
}
