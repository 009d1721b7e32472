#include "windows/FazeMesiaca.h"

#include "widgets/Look.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace {

constexpr int pictureSide = 120;
// What a title bar holds besides the title: the window's icon, the close
// button and the frame's margins, each about a line high.
constexpr int titleBarLines = 5;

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
    // The window manager's title font is not known here; the window's own
    // font is close to it, and the room for the buttons is generous.
    const QFontMetrics metrics(font());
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
