/*
 * Opens each map in a window of its own and keeps it fed with the place and the moment. A table
 * row per map says what to load and how to build the window; the opener holds the last place and
 * moment, hands them to a window before it is shown and passes on later changes. Clicks travel the
 * other way, from picture to window to opener, by the picked() signals, and closed() tells the
 * opener to let the window go.
 */
#include "windows/Mapa.h"

#include "astro/Subsolar.h"
#include "platform/Dialogs.h"
#include "results/DateText.h"
#include "widgets/Look.h"
#include "windows/MapPicture.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <memory>

namespace {

// A constructor has no address to put in the table; this gives each window class a plain function
// that has.
template <class Window>
TfrmMap *create(const QString &picturePath, QWidget *owner)
{
    return new Window(picturePath, owner);
}

// In TMap order, since MapInfo takes the enum's value as the index.
const TMapInfo maps[] = {
    {"frmSvet", "svet.gif", "svet.json", {897, 467}, true, &TTextSlots::txtTitleWorldMap, &create<TfrmSvet>},
    {"frmSlovakia", "slovensko.gif", "slovensko.json", {670, 460}, false, &TTextSlots::txtTitleSlovakiaMap,
     &create<TfrmSlovakia>},
};

// The moment as the solar chain takes it: UTC, as a TDateTime.
std::optional<TDateTime> utcMoment(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    // The year is checked after the conversion: 31 December 9999, 23:00, five hours behind UTC is
    // already in the year 10000 and gives none.
    if (!moment.isValid() || utc.date().year() < Dates::FirstYear || utc.date().year() > Dates::LastYear)
        return std::nullopt;
    return FromQDate(utc.date()) + utc.time().msecsSinceStartOfDay() / 86'400'000.0;
}

} // namespace

const TMapInfo &MapInfo(TMap map)
{
    return maps[int(map)];
}

TfrmMap::TfrmMap(TMap map, const QString &picturePath, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_info(MapInfo(map))
{
    setObjectName(QLatin1String(m_info.instance));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_info.pictureSize);
    Image1 = named(new TMapPicture(this), "Image1");
    Image1->setGeometry(QRect(QPoint(0, 0), m_info.pictureSize));
    m_loaded = Image1->Load(picturePath);
    // Bounds that cannot be read do not fail the window: it shows the bare picture, without marks
    // or picking.
    Image1->SetProjection(ReadMapBounds(QFileInfo(picturePath).dir().filePath(QLatin1String(m_info.bounds))));
    connect(Image1, &TMapPicture::picked, this, &TfrmMap::picked);
}

void TfrmMap::SetPlace(const QString &name, double latitude, double longitudeEast)
{
    Image1->SetPlace(name, latitude, longitudeEast);
}

void TfrmMap::SetMoment(const QDateTime &moment)
{
    if (!m_info.shadesNight)
        return;
    const std::optional<TDateTime> utc = utcMoment(moment);
    // None also takes away the veil of an earlier moment.
    Image1->SetSun(utc ? std::optional(SubsolarPointAt(*utc)) : std::nullopt);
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

TMapOpener::TMapOpener(TMap map, IDialogs &dialogs, const TProgramFolders &folders, QAction *command, QWidget *owner)
    : m_map(MapInfo(map))
    , m_dialogs(dialogs)
    , m_picturePath(folders.PictureFile(QLatin1String(m_map.picture)))
    , m_owner(owner)
    , m_command(command)
{
    // Needed by ShowState: setChecked has no effect on an action that is not checkable.
    m_command->setCheckable(true);
}

void TMapOpener::Open(const TTextSlots &texts, TUiLanguage language)
{
    // One window of each map at a time, and none once its picture failed.
    if (!m_command->isEnabled())
        return;
    // Owned here until the picture has loaded, so a failed window is freed on return; after
    // release() it frees itself on closing.
    std::unique_ptr<TfrmMap> window(m_map.create(m_picturePath, m_owner));
    if (!window->Loaded()) {
        ShowBox(m_dialogs, m_owner, IDialogs::Icon::Error, Boxes::MapFileMissing, language,
                {.arguments = {QLatin1String(m_map.picture)}});
        // Final, since only a closing window makes the command available again.
        ShowState(false, false);
        return;
    }
    m_window = window.release();
    connect(m_window, &TfrmMap::closed, this, [this] {
        // Cleared by hand: WA_DeleteOnClose frees the window only later, and until then the
        // QPointer would still lead to it.
        m_window = nullptr;
        ShowState(true, false);
    });
    connect(m_window, &TfrmMap::picked, this, &TMapOpener::picked);
    if (m_place)
        m_window->SetPlace(m_place->name, m_place->latitude, m_place->longitudeEast);
    m_window->SetMoment(m_moment);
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

void TMapOpener::SetPlace(const QString &name, double latitude, double longitudeEast)
{
    m_place = Place{name, latitude, longitudeEast};
    if (m_window)
        m_window->SetPlace(name, latitude, longitudeEast);
}

void TMapOpener::SetMoment(const QDateTime &moment)
{
    m_moment = moment;
    if (m_window)
        m_window->SetMoment(moment);
}

void TMapOpener::ShowState(bool available, bool open)
{
    m_command->setEnabled(available && !open);
    m_command->setChecked(open);
}
