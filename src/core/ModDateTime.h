#pragma once

// Dates and times as the user reads and types them: dd.mm.yyyy and hh:mm. A typed text is the whole pattern
// of its masked box, with blanks in the places left unfilled.

#include "platform/DateTime.h"

#include <QStringList>

constexpr const char* PvmMaski = "99.99.9999";
constexpr const char* KloMaski = "99:99";

QString PvmTekstiksi(DateTime hetki);
QString KloTekstiksi(DateTime hetki);

/// "03.05.2000   06:30 - 11:15", or over midnight "03.05.2000 22:00 - 04.05. 03:30".
QString AikavaliTekstiksi(DateTime alku, DateTime loppu);

/// Minutes as hours and minutes: "05:07", "100:00".
QString MuotoileKesto(qint64 minuutit);

/// A day or month out of range runs on as in a calendar. The time counts only when both its parts are filled.
DateTime YhdistaPvmJaKlo(const QString& pvm, const QString& klo = {});

/// Whether the day is 0 to 31, the month 0 to 12 and the year 1900 to 3000.
bool OnkoPvmKelvollinen(const QString& pvm);

/// Whether the date is also a day that the calendar has, as 31.04. and 00.00. are not.
bool OnkoPvmKalenterissa(const QString& pvm);

/// The messages for a refused date: a remark on its year if that is out of range, then `viesti`.
QStringList PvmViestit(const QString& pvm, const QString& viesti);

bool OnkoKloKelvollinen(const QString& klo);

/// Empty outside 1 to 12.
QString KuukaudenNimi(int kuukausi);

/// 1 is Monday; empty outside 1 to 7.
QString ViikonpaivanNimi(int viikonpaiva);
