#pragma once

#include "astro/MapProjection.h"
#include "astro/Subsolar.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

// The projection bounds written beside a map's picture (JSON: "projection"
// "equirectangular", "width", "height", "leftLongitude", "rightLongitude",
// "topLatitude", "bottomLatitude", east and north positive); none when the
// file is missing, unreadable or does not describe such a map.
std::optional<EquirectangularMap> ReadMapBounds(const QString &path);

// A map's picture at its own size from the top-left corner, cut off at the
// widget's edges. With its projection known it marks a place, veils the
// night and twilight, and tells where it was clicked.
class TMapPicture : public QWidget {
    Q_OBJECT

public:
    explicit TMapPicture(QWidget *parent);

    // False when the file is no picture that can be read.
    bool Load(const QString &path);
    void SetProjection(const std::optional<EquirectangularMap> &map);
    // Degrees, north and east positive; an empty name marks the place alone.
    void SetPlace(const QString &name, double latitude, double longitudeEast);
    // With the Sun at the point, night and twilight veiled; without it, none.
    void SetSun(const std::optional<SubsolarPoint> &sun);

signals:
    // The middle of the pixel clicked; degrees, north and east positive.
    void picked(double latitude, double longitudeEast);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Place {
        QString name;
        double latitude;
        double longitudeEast;
    };

    void UpdateShade();

    QPixmap m_picture;
    std::optional<EquirectangularMap> m_map;
    std::optional<Place> m_place;
    std::optional<SubsolarPoint> m_sun;
    QImage m_shade; // premultiplied, ready to draw; null without a Sun
};
