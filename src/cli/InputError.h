#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// A wrong argument or input found before any output: what() is one line that
// names it; the details, if any, follow it on lines of their own (the
// candidates of a name that several places bear).
class TInputError : public std::runtime_error {
public:
    explicit TInputError(const QString &message, const QStringList &details = {});

    const QStringList &Details() const { return m_details; }

private:
    QStringList m_details;
};

[[noreturn]] void Fail(const QString &message, const QStringList &details = {});
