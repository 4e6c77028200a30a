#include "platform/Registry.h"

QString Registry::LueRekisteriArvo(const QString& key, const QString& name) const
{
    // An unquoted text with a comma, such as 7,5, is a list to QSettings.
    return m_settings.value(key + '/' + name).toStringList().join(',');
}

void Registry::KirjoitaRekisteriArvo(const QString& key, const QString& name, const QString& text)
{
    m_settings.setValue(key + '/' + name, text);
}

void Registry::PoistaRekisteriArvo(const QString& key, const QString& name)
{
    m_settings.remove(key + '/' + name);
}
