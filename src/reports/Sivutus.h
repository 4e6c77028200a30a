#pragma once

#include <QStringList>

/// Divides a text with LF between its lines into pages of at most `riveja` lines of `merkkeja` characters.
/// A longer line goes on below, from a blank if it has one. Only blanks at breaks, and the empty lines at the
/// end, are dropped.
QList<QStringList> JaaSivuiksi(const QString& teksti, int merkkeja, int riveja);
