#include "table/TablePlace.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// How far a table window is cascaded from one that stands where it would
// go: far enough for the earlier one's title bar to show.
constexpr int cascadeStep = 24;

// A side of the owner where the window may go: its corner there before it is
// kept on the screen along that side, and the way away from the owner.
struct TSide {
    QPoint (*corner)(const QRect &owner, QSize frame);
    QPoint away;
};

const TSide sides[] = {
    {[](const QRect &owner, QSize) { return QPoint(owner.left(), owner.bottom() + 1); }, {0, 1}},
    {[](const QRect &owner, QSize) { return QPoint(owner.right() + 1, owner.top()); }, {1, 0}},
    {[](const QRect &owner, QSize frame) { return QPoint(owner.left() - frame.width(), owner.top()); }, {-1, 0}},
    {[](const QRect &owner, QSize frame) { return QPoint(owner.left(), owner.top() - frame.height()); }, {0, -1}},
};

// The screen that shows most of the owner; the primary when none shows any.
QRect OwnerScreen(const QRect &owner, const QList<QRect> &screens)
{
    QRect best = screens.first();
    qint64 bestArea = 0;
    for (const QRect &screen : screens) {
        const QRect seen = screen.intersected(owner);
        const qint64 area = qint64(seen.width()) * seen.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// The position nearest to `position` that keeps `length` inside the room,
// or the room's start when it is too short.
int KeptInside(int position, int length, int first, int room)
{
    return std::clamp(position, first, std::max(first, first + room - length));
}

bool TableStandsAt(QPoint corner, const QList<QRect> &tables)
{
    return std::any_of(tables.begin(), tables.end(), [corner](const QRect &table) {
        return std::abs(table.left() - corner.x()) < cascadeStep && std::abs(table.top() - corner.y()) < cascadeStep;
    });
}

// From `start` on, step by step away from the owner and across it (right or
// down first, then left or up): the first corner where the frame lies whole
// on the screen and no open table window stands.
std::optional<QPoint> FreeCorner(QPoint start, QPoint away, QSize frame, const QRect &screen,
                                 const QList<QRect> &tables)
{
    const QPoint across = away.x() == 0 ? QPoint(1, 0) : QPoint(0, 1);
    for (const QPoint &way : {across, -across}) {
        const QPoint step = (away + way) * cascadeStep;
        for (QPoint corner = start; screen.contains(QRect(corner, frame)); corner += step) {
            if (!TableStandsAt(corner, tables))
                return corner;
        }
    }
    return std::nullopt;
}

} // namespace

QPoint TableFramePosition(const QRect &owner, QSize frame, const QList<QRect> &screens, const QList<QRect> &tables)
{
    const QPoint below = sides[0].corner(owner, frame);
    if (screens.isEmpty())
        return below;
    const QRect screen = OwnerScreen(owner, screens);
    for (const TSide &side : sides) {
        QPoint corner = side.corner(owner, frame);
        if (side.away.x() == 0)
            corner.setX(KeptInside(corner.x(), frame.width(), screen.left(), screen.width()));
        else
            corner.setY(KeptInside(corner.y(), frame.height(), screen.top(), screen.height()));
        if (const std::optional<QPoint> free = FreeCorner(corner, side.away, frame, screen, tables))
            return *free;
    }
    // No side has room: as low as the screen lets it, over the owner, with
    // later windows cascaded up from there.
    const QPoint lowest(KeptInside(below.x(), frame.width(), screen.left(), screen.width()),
                        KeptInside(below.y(), frame.height(), screen.top(), screen.height()));
    return FreeCorner(lowest, {0, -1}, frame, screen, tables).value_or(lowest);
}
