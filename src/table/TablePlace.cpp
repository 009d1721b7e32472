#include "table/TablePlace.h"

#include "widgets/WindowFrame.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// How far a table window is cascaded from one that stands where it would
// go, along both sides: about a title bar's height.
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
    const QRect screen = ScreenShowingMost(owner.topLeft(), owner.size(), screens, screens.first());
    for (const TSide &side : sides) {
        // Along the side, not away from the owner.
        QPoint corner = side.corner(owner, frame);
        const QPoint kept = KeptOnScreen(corner, frame, screen);
        if (side.away.x() == 0)
            corner.setX(kept.x());
        else
            corner.setY(kept.y());
        if (const std::optional<QPoint> free = FreeCorner(corner, side.away, frame, screen, tables))
            return *free;
    }
    // No side has room: as low as the screen lets it, over the owner, with
    // later windows cascaded up from there.
    const QPoint lowest = KeptOnScreen(below, frame, screen);
    return FreeCorner(lowest, {0, -1}, frame, screen, tables).value_or(lowest);
}
