#pragma once

#include "table/PageLayout.h"

#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// The text of each page of a PDF file, as poppler's pdftotext reads it.
inline QStringList PdfPages(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60'000)) << "pdftotext did not finish";
    EXPECT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // Every page ends in a form feed, the last one too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The first page of a PDF file as poppler's pdftoppm draws it, at 100 dpi.
inline QImage PdfFirstPage(const QString &path)
{
    const QString prefix = path + QStringLiteral(".page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), path, prefix});
    EXPECT_TRUE(pdftoppm.waitForFinished(60'000)) << "pdftoppm did not finish";
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    return QImage(prefix + QStringLiteral(".png"));
}

// The lines of a page's text that are not blank, blanks at their ends taken off.
inline QStringList TextLines(const QString &page)
{
    QStringList lines;
    for (const QString &line : page.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

// A PDF printer at 1200 dpi on paper of the given size in points (a PDF
// page is a whole number of them), printable to its edges, so that margins
// alone decide the text area.
inline void PrintToPdf(QPrinter &printer, const QString &path, QSize points)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(1200);
    printer.setPageLayout(QPageLayout(QPageSize(points, QStringLiteral("test"), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

// Letter-wide paper 3217 pixels high: between margins of 960 the text area is
// 1297 high, which holds six lines at a pitch of 200 for any text height from
// 98 to 297 (a 10-point line is about 195).
constexpr QSize sixLinePaper(612, 193);
constexpr TPrintMargins tableMargins{0.8f, 0.8f, 0.8f, 0.8f, 6.0f};
