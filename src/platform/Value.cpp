#include "platform/Value.h"

#include "platform/Error.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <sqlite3.h>

int Value::toInt() const
{
    return int(std::clamp<qint64>(toInt64(), INT_MIN, INT_MAX));
}

qint64 Value::toInt64() const
{
    // Integers skip the double, which is exact only to 53 bits: 9007199254740993 would lose its
    // last 1.
    if (type() == Type::Integer)
        return std::get<qint64>(m_data);
    // Just under the largest qint64, about 9.22e18, since llround() has no defined result beyond
    // it. Halves round away from zero: 2.5 gives 3.
    constexpr double limit = 9e18;
    return std::llround(std::clamp(toDouble(), -limit, limit));
}

double Value::toDouble() const
{
    switch (type()) {
    case Type::Integer:
        return double(std::get<qint64>(m_data));
    case Type::Real:
        return std::get<double>(m_data);
    case Type::Text:
        return leadingNumber(std::get<QString>(m_data));
    default:
        return 0;
    }
}

DateTime Value::toDateTime() const
{
    if (type() == Type::DateTime)
        return std::get<DateTime>(m_data);
    if (const auto moment = fromStoredText(toText().toStdString()))
        return *moment;
    throw Error(SQLITE_MISMATCH, "Tietokannassa on päivämäärä, jota ei voi lukea.");
}

QString Value::toText() const
{
    switch (type()) {
    case Type::Integer:
        return QString::number(std::get<qint64>(m_data));
    case Type::Real:
        return formatNumber(std::get<double>(m_data));
    case Type::DateTime:
        // Drops the seconds, so this form is for showing; bindValue() stores a date-time by
        // toStoredText() instead.
        return formatDateTime(std::get<DateTime>(m_data), u"dd.MM.yyyy hh:mm");
    case Type::Text:
        return std::get<QString>(m_data);
    default:
        return {};
    }
}

QByteArray Value::toBlob() const
{
    return type() == Type::Blob ? std::get<QByteArray>(m_data) : QByteArray();
}
