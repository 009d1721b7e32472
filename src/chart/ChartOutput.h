#pragma once

#include "chart/ChartPicture.h"

#include <QByteArray>
#include <QSize>

class QPrinter;

// The chart as files and on paper, drawn as the window draws it.

// A PNG picture of that many pixels.
QByteArray ChartPng(const TChartPicture &picture, TChartView view, QSize size);
// An SVG drawing of that size in pixels, with its title.
QByteArray ChartSvg(const TChartPicture &picture, TChartView view, QSize size, const QString &title);
// One page: the chart across the text area between the margins, as high as
// the window shows it for that width, or as the page leaves room for.
// Returns the number of pages. Throws TPrintError or TFileWriteError.
int PrintChart(QPrinter &printer, const TChartPicture &picture, TChartView view);
