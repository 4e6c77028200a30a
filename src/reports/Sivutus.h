#pragma once

#include <QStringList>

/// Divides a text with LF between its lines into pages of at most `riveja` lines of `merkkeja` characters.
/// A longer line goes on below, from a blank if it has one. Nothing is dropped but blanks, the end of a rule
/// and the empty lines at the end.
QList<QStringList> JaaSivuiksi(const QString& teksti, int merkkeja, int riveja);
