#include "windows/Mapa.h"

#include "platform/Dialogs.h"
#include "widgets/Look.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

#include <memory>

namespace {

template <class Window>
TfrmMap *create(const QString &dataDir, QWidget *owner)
{
    return new Window(dataDir, owner);
}

const TMapInfo maps[] = {
    {"frmSvet", "grafika/svet.gif", {897, 467}, &TTextSlots::txtTitleWorldMap, &create<TfrmSvet>},
    {"frmSlovakia", "grafika/slovensko.gif", {670, 460}, &TTextSlots::txtTitleSlovakiaMap, &create<TfrmSlovakia>},
};

} // namespace

const TMapInfo &MapInfo(TMap map)
{
    return maps[int(map)];
}

TfrmMap::TfrmMap(TMap map, const QString &dataDir, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    const TMapInfo &info = MapInfo(map);
    setObjectName(QLatin1String(info.instance));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(info.pictureSize);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setGeometry(QRect(QPoint(0, 0), info.pictureSize));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPixmap picture;
    m_loaded = picture.load(QDir(dataDir).filePath(QLatin1String(info.picture)));
    Image1->setPixmap(picture);
}

void TfrmMap::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

TMapOpener::TMapOpener(TMap map, IDialogs &dialogs, QString dataDir, QAction *command, QWidget *owner)
    : m_map(MapInfo(map))
    , m_dialogs(dialogs)
    , m_dataDir(std::move(dataDir))
    , m_owner(owner)
    , m_command(command)
{
    m_command->setCheckable(true);
}

void TMapOpener::Open(const TTextSlots &texts, TUiLanguage language)
{
    // One window of each map at a time, and none once its picture failed.
    if (!m_command->isEnabled())
        return;
    std::unique_ptr<TfrmMap> window(m_map.create(m_dataDir, m_owner));
    if (!window->Loaded()) {
        ShowBox(m_dialogs, m_owner, IDialogs::Icon::Error, Boxes::MapFileMissing, language,
                {.arguments = {QFileInfo(QLatin1String(m_map.picture)).fileName()}});
        ShowState(false, false);
        return;
    }
    m_window = window.release();
    connect(m_window, &TfrmMap::closed, this, [this] {
        m_window = nullptr;
        ShowState(true, false);
    });
    m_window->setWindowTitle(texts.*m_map.title);
    placeInScreenCentre(m_window);
    m_window->show();
    ShowState(true, true);
}

void TMapOpener::Close()
{
    if (m_window)
        m_window->close();
}

void TMapOpener::ShowState(bool available, bool open)
{
    m_command->setEnabled(available && !open);
    m_command->setChecked(open);
}
