#include "table/TableWriter.h"

#include "results/ResultLines.h"
#include "table/TablePlace.h"
#include "widgets/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

TTableWriter::TTableWriter(TTableHost host)
    : m_host(std::move(host))
{
}

void TTableWriter::WriteDay(const TResultRequest &request, TSunTime &sunTime)
{
    OpenTableWindow(request.texts.txtTitleTable);
    WriteDayLine(request, sunTime, [this](const QString &line) { AppendToTable(line); });
}

void TTableWriter::WriteMonth(const TResultRequest &request, TSunTime &sunTime)
{
    OpenTableWindow(request.texts.txtTitleTable);
    WriteMonthLines(request, sunTime, [this](const QString &line) { AppendToTable(line); });
}

void TTableWriter::OpenTableWindow(const QString &title)
{
    if (!m_tableNotSaved)
        m_frmTabulka.clear();
    if (!m_frmTabulka)
        CreateTableWindow();
    m_frmTabulka->SetTableModified(true);
    m_frmTabulka->show();
    m_frmTabulka->raise();
    m_frmTabulka->activateWindow();
    m_tableNotSaved = true;
    m_frmTabulka->setWindowTitle(title);
}

void TTableWriter::AppendToTable(const QString &text)
{
    m_frmTabulka->AppendText(text);
}

void TTableWriter::CreateTableWindow()
{
    const TTableWindowSetup setup{m_host.dialogs, m_host.language, m_host.header};
    auto *window = new TfrmTabulka(setup, m_host.owner);
    // Moved before it is shown, a window is placed by its frame, which the
    // window manager has yet to make: as thick as the owner's, at a guess,
    // and placed again once it is framed (a window that can be resized may
    // be framed more thickly).
    window->move(TableCorner(*window, window->size().grownBy(OwnerFrameMargins())));
    WhenFramed(*window, [this, window] {
        const QRect frame = window->frameGeometry();
        const QPoint corner = TableCorner(*window, frame.size());
        if (corner != frame.topLeft())
            window->windowHandle()->setFramePosition(corner);
    });
    connect(window, &TfrmTabulka::saved, this, [this, window] { TableDone(window); });
    connect(window, &TfrmTabulka::closed, this, [this, window] { TableDone(window); });
    m_frmTabulka = window;
}

QMargins TTableWriter::OwnerFrameMargins() const
{
    const QRect frame = m_host.owner->frameGeometry();
    const QRect inside = m_host.owner->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

QPoint TTableWriter::TableCorner(const TfrmTabulka &window, QSize frame) const
{
    QList<QRect> screens{QGuiApplication::primaryScreen()->availableGeometry()};
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    }
    QList<QRect> tables;
    for (const TfrmTabulka *table : TableWindows()) {
        if (table != &window && table->isVisible())
            tables.append(table->frameGeometry());
    }
    return TableFramePosition(m_host.owner->frameGeometry(), frame, screens, tables);
}

void TTableWriter::ApplyLanguage(TUiLanguage language)
{
    for (TfrmTabulka *window : TableWindows())
        window->ApplyTexts(language);
}

QList<TfrmTabulka *> TTableWriter::TableWindows() const
{
    return m_host.owner->findChildren<TfrmTabulka *>(QString(), Qt::FindDirectChildrenOnly);
}

// Only the table being written into holds the unsaved lines: an older,
// saved one that is saved again or closed leaves the flag alone.
void TTableWriter::TableDone(const TfrmTabulka *window)
{
    if (window == m_frmTabulka)
        m_tableNotSaved = false;
}

bool TTableWriter::AnyTableModified() const
{
    const QList<TfrmTabulka *> windows = m_host.owner->findChildren<TfrmTabulka *>(QString(), Qt::FindDirectChildrenOnly);
    // A window that was closed is on its way out, whatever it held.
    return std::any_of(windows.begin(), windows.end(),
                       [](const TfrmTabulka *window) { return window->isVisible() && window->TableModified(); });
}
