#pragma once

#include "platform/DateTime.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

/// One cell of a table or one parameter of a statement. Yes/no is the integer 1 or 0.
class Value {
public:
    enum class Type : quint8 { Null, Integer, Real, DateTime, Text, Blob };

    Value() = default;
    Value(bool yes) : m_data(qint64(yes)) {}
    Value(int number) : m_data(qint64(number)) {}
    Value(qint64 number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(DateTime moment) : m_data(moment) {}
    Value(QString text) : m_data(std::move(text)) {}
    Value(const char* text) : m_data(QString(text)) {}
    Value(QByteArray bytes) : m_data(std::move(bytes)) {}

    /// Null when there is no value.
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value())
    {
    }

    Type type() const { return Type(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }

    /// Null gives 0, and a text the number it begins with. A number out of range gives the nearest limit.
    int toInt() const;
    qint64 toInt64() const;
    double toDouble() const;
    bool toBool() const { return toDouble() != 0; }

    /// Throws for anything but a date-time or a text in its stored form.
    DateTime toDateTime() const;

    /// As the user reads it; Null gives the empty text.
    QString toText() const;

    /// Empty for anything but a blob.
    QByteArray toBlob() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, qint64, double, DateTime, QString, QByteArray> m_data;
};

using Values = std::vector<Value>;
