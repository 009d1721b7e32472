#pragma once

#include "app/LocalityGrid.h"
#include "app/Orvik.h"
#include "widgets/SpinEdit.h"
#include "support/FakeDialogs.h"
#include "support/Zones.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A main window in a folder of its own, with a fixed "today", the Central
// European zone and dialogs answered by the test.
class OrvikFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    void TearDown() override { window.reset(); }

    QString path(const QString &name) const { return folder.filePath(name); }

    void writeFile(const QString &name, const QByteArray &contents) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TfrmOrvik &open()
    {
        TOrvikEnvironment environment;
        environment.dialogs = &dialogs;
        environment.folders =
            folders ? *folders : TProgramFolders::Choose({folder.path(), folder.path(), {}, {}});
        environment.zoneSource = [](int) { return CentralEurope(); };
        environment.today = [this] { return today; };
        environment.timeOfDay = [this] { return timeOfDay; };
        environment.locale = locale;
        environment.desktop = {[this](const QUrl &url, const TDesktop::FailureReport &failed) {
                                   openedUrls.push_back(url);
                                   if (linkFailure)
                                       failed(*linkFailure);
                               },
                               [this](QDialog &dialog) { runModal(dialog); }};
        window = std::make_unique<TfrmOrvik>(environment);
        return *window;
    }

    template <class Widget>
    Widget *child(const char *name) const
    {
        Widget *widget = window->findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    QString panel(int index) const { return text(QStringLiteral("StatusPanel%1").arg(index).toLatin1().constData()); }
    TSpinEdit *spin(const char *name) const { return child<TSpinEdit>(name); }
    void trigger(const char *action) const { child<QAction>(action)->trigger(); }

    TLocalityGrid *grid() const { return child<TLocalityGrid>("StringGrid1"); }
    // Rows count from 0, as the user sees them in the view.
    void pickRow(int row) const { grid()->setCurrentIndex(grid()->model()->index(row, 0)); }
    int shownRows() const { return grid()->model()->rowCount(); }
    // The names in the grid's first column, top to bottom.
    QStringList gridNames() const
    {
        QStringList names;
        for (int row = 0; row < shownRows(); ++row)
            names << grid()->model()->index(row, 0).data().toString();
        return names;
    }
    QString gridTitle(int column) const
    {
        return grid()->model()->headerData(column, Qt::Horizontal).toString();
    }

    QTemporaryDir folder;
    std::optional<TProgramFolders> folders; // none: everything in the temporary folder
    FakeDialogs dialogs;
    TDateTime today = Dates::EncodeDate(2008, 2, 4);
    QTime timeOfDay{12, 0}; // what the clock reads now
    QLocale locale{QLocale::Slovak, QLocale::Slovakia};
    // What the program asked the desktop to open. A modal window comes to
    // runModal in place of its modal loop and closes as soon as that returns.
    std::vector<QUrl> openedUrls;
    std::optional<TLinkFailure> linkFailure; // what the desktop answers to every link
    std::function<void(QDialog &)> runModal = [](QDialog &) {};
    std::unique_ptr<TfrmOrvik> window;
};
