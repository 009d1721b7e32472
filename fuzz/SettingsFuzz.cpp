// Any bytes as orvik.ini:
// - reading gives the defaults or values in range;
// - the position read places the main window's frame where its title bar
//   can be grabbed, on any arrangement of screens;
// - the program's writes, saved and read back, give the written values, and
//   every line the program does not own stays byte for byte.

#include "FuzzFolder.h"

#include "app/Settings.h"
#include "app/WindowPlace.h"

#include <QList>

#include <algorithm>

#include <cstddef>
#include <cstdint>

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

// The lines of a file, each with its own end.
QList<QByteArray> Lines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
        lines.append(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

QByteArray EndOf(const QByteArray &line)
{
    return line.endsWith("\r\n") ? "\r\n" : line.endsWith('\n') ? "\n" : "";
}

QByteArray Chopped(const QByteArray &line)
{
    return line.left(line.size() - EndOf(line).size());
}

// A line the program may have added: a section header of its own, or one of
// its keys with the value it wrote.
bool IsAddedLine(const QByteArray &line, const QList<QByteArray> &owned)
{
    return !EndOf(line).isEmpty() && owned.contains(Chopped(line));
}

// The text of a line, ended as the line before was; a last line without an
// end may have gained one.
bool EndedAsBefore(const QByteArray &after, const QByteArray &text, const QByteArray &before)
{
    const QByteArray end = EndOf(before);
    return after == text + end || (end.isEmpty() && (after == text + "\n" || after == text + "\r\n"));
}

// A foreign key line whose value the program replaced: the text up to the
// equals sign stays, the written number follows.
bool IsRewrittenLine(const QByteArray &before, const QByteArray &after, const QList<QByteArray> &values)
{
    const qsizetype equals = before.indexOf('=');
    return equals >= 0 && std::any_of(values.begin(), values.end(), [&](const QByteArray &number) {
               return EndedAsBefore(after, before.left(equals + 1) + number, before);
           });
}

// Every input line is found in the output, in order, unchanged or as one
// of the program's own; the output adds only the program's lines.
bool KeepsForeignLines(const QByteArray &input, const QByteArray &output, const QList<QByteArray> &owned,
                       const QList<QByteArray> &values)
{
    const bool marked = input.startsWith(ByteOrderMark);
    if (marked != output.startsWith(ByteOrderMark))
        return false;
    const QList<QByteArray> in = Lines(marked ? input.mid(3) : input);
    const QList<QByteArray> out = Lines(marked ? output.mid(3) : output);
    qsizetype i = 0;
    for (const QByteArray &line : out) {
        if (i < in.size()) {
            const QByteArray &old = in[i];
            if (EndedAsBefore(line, Chopped(old), old) || IsRewrittenLine(old, line, values)) {
                ++i;
                continue;
            }
        }
        if (!IsAddedLine(line, owned))
            return false;
    }
    return i == in.size();
}

// Where the frame goes must hold its title bar on a screen (or, when the
// saved place does not, stand on the primary screen as far as it fits).
void CheckFramePosition(QPoint saved)
{
    struct Layout {
        QList<QRect> screens;
        QSize frame;
    };
    const Layout layouts[] = {
        {{QRect(0, 0, 1920, 1080)}, QSize(600, 400)},
        {{QRect(0, 30, 1024, 738), QRect(1024, 0, 1280, 1024)}, QSize(700, 500)},
        {{QRect(-1280, 0, 1280, 1024), QRect(0, 0, 800, 600)}, QSize(2000, 2000)},
    };
    for (const Layout &layout : layouts) {
        const QRect &primary = layout.screens.back();
        const QPoint placed = FramePosition(saved, layout.frame, layout.screens, primary);
        const QRect titleBar(placed, QSize(layout.frame.width(), 20));
        const bool grabbed = std::any_of(layout.screens.begin(), layout.screens.end(), [&](const QRect &screen) {
            const QRect seen = titleBar.intersected(screen);
            return seen.height() == titleBar.height() && seen.width() >= std::min(64, titleBar.width());
        });
        if (!grabbed && !primary.contains(placed))
            TFuzzFolder::Fail("the frame was placed where its title bar cannot be grabbed");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TFuzzFolder folder;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder.Path(SettingsFileName);
    folder.Hold(SettingsFileName, input);

    const TOrvikSettings read = ReadSettings(path);
    if (!IsUiLanguage(read.language) || !FindTimeBasis(read.timeFormat))
        TFuzzFolder::Fail("a value out of range was read");
    CheckFramePosition(QPoint(read.left, read.top));

    // Other values than those read, for any that were read.
    const TOrvikSettings written{read.left ^ 1, ~read.top, TUiLanguage((read.language + 1) % UiLanguageCount),
                                 TTimeFormat((read.timeFormat + 1) % int(TimeBases().size()))};
    WriteSettings(path, written);
    const TOrvikSettings back = ReadSettings(path);
    if (back.left != written.left || back.top != written.top || back.language != written.language
        || back.timeFormat != written.timeFormat)
        TFuzzFolder::Fail("the written values do not read back");

    QList<QByteArray> values;
    for (const int value : {written.left, written.top, int(written.language), int(written.timeFormat)})
        values.append(QByteArray::number(value));
    const QList<QByteArray> owned = {"[Poloha]",
                                     "[Nastavenie]",
                                     "vlavo=" + values[0],
                                     "hore=" + values[1],
                                     "jazyk=" + values[2],
                                     "formatcasu=" + values[3]};
    if (!KeepsForeignLines(input, ReadAll(path), owned, values))
        TFuzzFolder::Fail("a line the program does not own was changed");
    return 0;
}
