/*
 * Draws a map's picture with the night's veil, the Sun and a marked place over it, and turns a
 * click back into coordinates. The projection serves both ways, degrees to pixels for painting and
 * pixels to degrees for a click; without one only the bare picture is left. The setters store what
 * they are given and ask for a repaint, so they may come in any order, and the veil is rebuilt
 * only when the projection or the Sun is set.
 */
#include "windows/MapPicture.h"

#include "windows/NightShade.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Bounds are a few lines; anything much longer is no bounds file.
constexpr qint64 boundsReadLimit = 65'536;

constexpr QRgb placeColour = qRgb(210, 0, 140);
constexpr QRgb placeLabelColour = qRgb(140, 0, 95); // apart from the names drawn on the maps
constexpr QRgb sunColour = qRgb(255, 214, 0);
constexpr QRgb sunRimColour = qRgb(200, 90, 0);
constexpr double placeRadius = 5.5;
constexpr double sunRadius = 5;
constexpr int labelGap = 9; // from the place's middle to its name

std::optional<double> number(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// Whole numbers from 1 to 100,000: 897 passes, 897.5 and 0 do not. The range is checked before the
// cast, so the int cannot overflow.
std::optional<int> size(const QJsonObject &object, const char *key)
{
    const std::optional<double> value = number(object, key);
    if (!value || *value != std::floor(*value) || *value < 1 || *value > 100'000)
        return std::nullopt;
    return int(*value);
}

QPointF pointOf(const MapPixel &pixel)
{
    return {double(pixel.x), double(pixel.y)};
}

// Text that stays legible on land, sea and veil alike: on a white halo.
void drawLabel(QPainter &painter, const QPointF &baseline, const QString &text, const QColor &colour)
{
    QPainterPath path;
    path.addText(baseline, painter.font(), text);
    // The stroke comes first: its 3 pixels straddle the outline, and the fill then covers the
    // inner half, leaving 1.5 of white around.
    painter.strokePath(path, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
}

} // namespace

std::optional<EquirectangularMap> ReadMapBounds(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte beyond the limit tells a file of just 65,536 bytes, which passes, from a longer
    // one.
    const QByteArray bytes = file.read(boundsReadLimit + 1);
    if (bytes.size() > boundsReadLimit)
        return std::nullopt;
    // Broken JSON needs no check of its own: it gives an empty object, which fails at the
    // projection.
    const QJsonObject bounds = QJsonDocument::fromJson(bytes).object();
    if (bounds.value(QLatin1String("projection")).toString() != QLatin1String("equirectangular"))
        return std::nullopt;
    const auto left = number(bounds, "leftLongitude");
    const auto right = number(bounds, "rightLongitude");
    const auto top = number(bounds, "topLatitude");
    const auto bottom = number(bounds, "bottomLatitude");
    const auto width = size(bounds, "width");
    const auto height = size(bounds, "height");
    if (!left || !right || !top || !bottom || !width || !height)
        return std::nullopt;
    const EquirectangularMap map{*left, *right, *top, *bottom, *width, *height};
    if (!IsValidMap(map))
        return std::nullopt;
    return map;
}

TMapPicture::TMapPicture(QWidget *parent)
    : QWidget(parent)
{
}

bool TMapPicture::Load(const QString &path)
{
    const bool loaded = m_picture.load(path);
    update();
    return loaded;
}

void TMapPicture::SetProjection(const std::optional<EquirectangularMap> &map)
{
    m_map = map;
    if (m_map)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
    UpdateShade();
}

void TMapPicture::SetPlace(const QString &name, double latitude, double longitudeEast)
{
    m_place = Place{name, latitude, longitudeEast};
    update();
}

void TMapPicture::SetSun(const std::optional<SubsolarPoint> &sun)
{
    m_sun = sun;
    UpdateShade();
}

// Without a projection or a Sun the veil is a null image, which draws nothing.
void TMapPicture::UpdateShade()
{
    // Once per moment, not per paint: a paint only draws the finished veil.
    m_shade =
        m_map && m_sun ? NightShade(*m_map, *m_sun).convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
    update();
}

void TMapPicture::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (!m_map)
        return;
    painter.drawImage(0, 0, m_shade);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_sun) {
        // PixelOf counts east positive, the subsolar point west positive, hence the minus.
        const MapPixel sun = PixelOf(*m_map, m_sun->latitude, -m_sun->longitude);
        painter.setPen(QPen(QColor(sunRimColour), 1.5));
        painter.setBrush(QColor(sunColour));
        painter.drawEllipse(pointOf(sun), sunRadius, sunRadius);
    }
    if (!m_place)
        return;
    const MapPixel pixel = PixelOf(*m_map, m_place->latitude, m_place->longitudeEast);
    if (!Shows(*m_map, pixel))
        return;
    const QPointF centre = pointOf(pixel);
    painter.setBrush(Qt::NoBrush);
    // White 4 wide under colour 2 wide leaves a white rim of 1 pixel on both sides of the ring.
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(centre, placeRadius, placeRadius);
    painter.setPen(QPen(QColor(placeColour), 2));
    painter.drawEllipse(centre, placeRadius, placeRadius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(placeColour));
    painter.drawEllipse(centre, 1.5, 1.5);
    if (m_place->name.isEmpty())
        return;
    // The name to the right of the place, or to its left where the map ends
    // first; kept inside the map from top to bottom.
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(m_place->name);
    // On a map 897 wide, a name 60 wide at x 880 would end at 949, so it starts at 811 instead.
    // Where neither side has room it stays on the right and is cut off.
    double x = centre.x() + labelGap;
    if (x + width > m_map->width && centre.x() - labelGap - width >= 0)
        x = centre.x() - labelGap - width;
    const double middle = centre.y() + (metrics.ascent() - metrics.descent()) / 2;
    // The outer max wins on a map too low for a line of text, where std::clamp would get crossed
    // bounds.
    const double baseline = std::max(metrics.ascent() + 1, std::min(middle, m_map->height - metrics.descent() - 1));
    drawLabel(painter, {x, baseline}, m_place->name, QColor(placeLabelColour));
}

void TMapPicture::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    if (!m_map || event->button() != Qt::LeftButton || !Shows(*m_map, {at.x(), at.y()})) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Floored to the pixel under the mouse: 10.7 is column 10. Points outside the map have already
    // been turned away.
    const MapCoordinates place = CoordinatesOfPixel(*m_map, int(std::floor(at.x())), int(std::floor(at.y())));
    emit picked(double(place.latitude), double(place.longitudeEast));
}
