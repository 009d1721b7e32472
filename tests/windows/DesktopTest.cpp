// How the running program hands links to the desktop: xdg-open where it is
// installed, a failure with its reason where the link cannot open. The
// launcher is a script of the test's own, found by PATH as the real one is.

#include "windows/Desktop.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct LauncherCase {
    const char *name;
    const char *launcher; // the body of a shell script named xdg-open, or nullptr for none
    const char *link;     // "page" for a help page that exists, "gone" for one that does not, else an address
    std::optional<TLinkFailure::Kind> failure;
    const char *detail; // what the failure carries
    const char *handed; // what the launcher was given: the page's path or the address
};

void PrintTo(const LauncherCase &c, std::ostream *os) { *os << c.name; }

class SystemDesktopLinks : public testing::TestWithParam<LauncherCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid() && pages.isValid());
        QFile page(pages.filePath(QStringLiteral("orvik_en.htm")));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
        // Only the test's own folder: the machine's own xdg-open, if any, stays out.
        qputenv("PATH", QFile::encodeName(bin.path()));
    }
    void TearDown() override { qputenv("PATH", path); }

    void writeLauncher(const char *body) const
    {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > '") + QFile::encodeName(handedFile()) + "'\n" + body
                     + "\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString handedFile() const { return bin.filePath(QStringLiteral("handed")); }

    QUrl url(const char *link) const
    {
        if (qstrcmp(link, "page") == 0)
            return QUrl::fromLocalFile(pages.filePath(QStringLiteral("orvik_en.htm")));
        if (qstrcmp(link, "gone") == 0)
            return QUrl::fromLocalFile(pages.filePath(QStringLiteral("orvik_hu.htm")));
        return QUrl(QLatin1String(link));
    }

    QString handed(const char *expected) const
    {
        if (qstrcmp(expected, "page") == 0)
            return pages.filePath(QStringLiteral("orvik_en.htm"));
        return QLatin1String(expected);
    }

    const QByteArray path = qgetenv("PATH");
    QTemporaryDir bin;
    QTemporaryDir pages;
};

TEST_P(SystemDesktopLinks, OpenOrTellWhyNot)
{
    const LauncherCase &c = GetParam();
    if (c.launcher)
        writeLauncher(c.launcher);
    std::optional<TLinkFailure> failure;
    SystemDesktop().openUrl(url(c.link), [&failure](const TLinkFailure &f) { failure = f; });
    if (c.launcher) {
        // The launcher runs on its own; its end comes through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(handedFile()) || failure, 10000);
        if (!c.failure)
            QTest::qWait(200);
        if (c.failure)
            QTRY_VERIFY_WITH_TIMEOUT(failure.has_value(), 10000);
    }
    EXPECT_EQ(failure.has_value(), c.failure.has_value());
    if (failure && c.failure) {
        EXPECT_EQ(failure->kind, *c.failure);
        EXPECT_EQ(failure->detail, QLatin1String(c.detail));
    }
    QFile given(handedFile());
    if (*c.handed) {
        ASSERT_TRUE(given.open(QIODevice::ReadOnly)) << "the launcher did not run";
        EXPECT_EQ(QString::fromLocal8Bit(given.readAll()), handed(c.handed));
    } else {
        EXPECT_FALSE(given.exists()) << "the launcher ran";
    }
}

using Kind = TLinkFailure::Kind;

INSTANTIATE_TEST_SUITE_P(
    Launchers, SystemDesktopLinks,
    testing::Values(
        LauncherCase{"APageIsHandedOverAsAPath", "exit 0", "page", std::nullopt, "", "page"},
        LauncherCase{"AnAddressIsHandedOverWhole", "exit 0", "mailto:orvik@example.org", std::nullopt, "",
                     "mailto:orvik@example.org"},
        LauncherCase{"AMissingPageIsNotHandedOver", "exit 0", "gone", Kind::PageMissing, "", ""},
        LauncherCase{"ALauncherThatGivesUpIsToldWithItsWords",
                     "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3",
                     "https://orvik.example.org", Kind::LauncherFailed,
                     "xdg-open: no method available for opening 'https://orvik.example.org'",
                     "https://orvik.example.org"},
        LauncherCase{"ALauncherKilledIsAFailure", "kill -9 $$", "page", Kind::LauncherFailed, "", "page"},
        // Qt's own fallback finds nothing on this platform either.
        LauncherCase{"NoLauncherAtAll", nullptr, "https://orvik.example.org", Kind::NoLauncher, "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
