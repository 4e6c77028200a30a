#pragma once

#include <QString>
#include <exception>

/// The one kind of failure: a number, and a description in Finnish that can be shown to the user.
/// Numbers not named here are SQLite's own result codes.
class Error : public std::exception {
public:
    static constexpr int Overflow = 6;
    static constexpr int NotFound = 12;
    static constexpr int NotWritable = 3043;
    static constexpr int StillReferenced = 3200;
    static constexpr int UnknownSortOrder = 3228;

    /// With the usual description of the number.
    explicit Error(int number);
    Error(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }

    /// The number and the description with `separator` between them.
    QString text(const QString& separator = " ") const;

    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};
