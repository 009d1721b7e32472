#include "windows/Mapa.h"

#include "platform/Dialogs.h"
#include "widgets/Look.h"
#include "widgets/NamedControls.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QKeyEvent>
#include <QToolButton>

#include <memory>

namespace {

template <class Window>
TfrmMap *create(const QString &picturePath, QWidget *owner)
{
    return new Window(picturePath, owner);
}

const TMapInfo maps[] = {
    {"frmSvet", "svet.gif", {897, 467}, &TTextSlots::txtTitleWorldMap, "mnuSvet", "btnSvet",
     &create<TfrmSvet>},
    {"frmSlovakia", "slovensko.gif", {670, 460}, &TTextSlots::txtTitleSlovakiaMap, "mnuSlovensko",
     "btnSlovensko", &create<TfrmSlovakia>},
};

} // namespace

const TMapInfo &MapInfo(TMap map)
{
    return maps[int(map)];
}

TfrmMap::TfrmMap(TMap map, const QString &picturePath, QWidget *owner)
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
    m_loaded = picture.load(picturePath);
    Image1->setPixmap(picture);
}

void TfrmMap::keyPressEvent(QKeyEvent *event)
{
    // Esc closes it, as it closes the program's dialogs.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void TfrmMap::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}

TMapOpener::TMapOpener(TMap map, IDialogs &dialogs, const TProgramFolders &folders, const TNamedControls &controls,
                       QWidget *owner)
    : m_map(MapInfo(map))
    , m_dialogs(dialogs)
    , m_picturePath(folders.PictureFile(QLatin1String(m_map.picture)))
    , m_owner(owner)
    , m_item(controls.get<QAction>(m_map.menuItem))
    , m_button(controls.get<QToolButton>(m_map.button))
{
}

void TMapOpener::Open(const TTextSlots &texts, TUiLanguage language)
{
    // One window of each map at a time, and none once its picture failed.
    if (!m_item->isEnabled())
        return;
    std::unique_ptr<TfrmMap> window(m_map.create(m_picturePath, m_owner));
    if (!window->Loaded()) {
        const TBoxText &box = Boxes::MapFileMissing;
        m_dialogs.message(m_owner, IDialogs::Icon::Error, box.title.in(language),
                          box.text.in(language).arg(QLatin1String(m_map.picture)));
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
    m_item->setEnabled(available && !open);
    setPressed(m_button, available && !open, open);
}
