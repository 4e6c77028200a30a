#pragma once

#include <QSettings>

/// The user's stored settings: named texts under keys such as "frmTab/GReissut", or "" for the top level.
/// Nothing is reported: a value that cannot be read is missing, and one that cannot be written is lost.
class Registry {
public:
    /// The current user's settings of this application.
    Registry() = default;

    /// Settings in an INI file of their own.
    explicit Registry(const QString& file) : m_settings(file, QSettings::IniFormat) {}

    /// Empty when the value is missing.
    QString LueRekisteriArvo(const QString& key, const QString& name) const;
    void KirjoitaRekisteriArvo(const QString& key, const QString& name, const QString& text);
    void PoistaRekisteriArvo(const QString& key, const QString& name);

private:
    QSettings m_settings;
};
