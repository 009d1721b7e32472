#include "windows/FazeMesiaca.h"

#include "widgets/Look.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>

#include <stdexcept>

namespace {

constexpr int pictureSide = 120;

} // namespace

TfrmFazeMesiaca::TfrmFazeMesiaca(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFazeMesiaca"));
    setFixedSize(pictureSide, pictureSide);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setGeometry(rect());
}

void TfrmFazeMesiaca::LoadPicture(const QString &dataDir, int picture)
{
    const QString path = QStringLiteral("grafika/%1.gif").arg(picture, 2, 10, QLatin1Char('0'));
    QPixmap pixmap;
    if (!pixmap.load(QDir(dataDir).filePath(path)))
        throw std::runtime_error(QStringLiteral("Cannot open file %1").arg(path).toStdString());
    Image1->setPixmap(pixmap);
}
