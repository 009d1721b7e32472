#include "platform/Integer.h"

#include <algorithm>
#include <limits>

namespace {

// The one place that reads the grammar. A magnitude beyond every int stops
// growing there, so any number of digits still has a sign and a size.
std::optional<qint64> parseSaturated(QStringView text)
{
    constexpr qint64 beyondInt = qint64(std::numeric_limits<int>::max()) + 2;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;

    qint64 magnitude = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = std::min(magnitude * 10 + (c.unicode() - u'0'), beyondInt);
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<int> ParseInteger(QStringView text)
{
    const std::optional<qint64> value = parseSaturated(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

std::optional<int> ParseClampedInteger(QStringView text, int min, int max)
{
    const std::optional<qint64> value = parseSaturated(text);
    if (!value)
        return std::nullopt;
    return int(std::clamp<qint64>(*value, min, std::max(min, max)));
}
