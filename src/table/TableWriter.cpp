#include "table/TableWriter.h"

#include <algorithm>

#include "results/ResultLines.h"

namespace {
// Where a new table window opens: below the main window, left edges aligned.
constexpr QPoint belowOwner(0, 438);
} // namespace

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
    const TTableWindowSetup setup{m_host.dialogs, m_host.language, m_host.language(), m_host.header};
    auto *window = new TfrmTabulka(setup, m_host.owner);
    window->move(m_host.owner->pos() + belowOwner);
    connect(window, &TfrmTabulka::saved, this, [this, window] { TableDone(window); });
    connect(window, &TfrmTabulka::closed, this, [this, window] { TableDone(window); });
    m_frmTabulka = window;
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
