// INI helpers over QSettings; every key has a C-string and a QString form.
#include "pluginlib/Ini.h"

#include <QSettings>

namespace Corvane {

namespace {

// Wraps QSettings in INI format behind small typed getters and setters that tolerate a null
// settings pointer. The QString overloads convert the key to UTF-8 and forward to the C-string
// overloads, which decode it again here, so behaviour is defined in one place per operation. A
// null key is treated as an empty one. Handles come from ini_open and must be given back through
// ini_close.
QString keyText(const char *key)
{
    return QString::fromUtf8(key ? key : "");
}

} // namespace

// The caller owns the returned object. The file need not exist yet, and problems opening it are
// not reported here.
QSettings *Ini::ini_open(const QString &path)
{
    return new QSettings(path, QSettings::IniFormat);
}

void Ini::ini_close(QSettings *settings)
{
    if (!settings)
        return;
    // Writes pending changes to the file before the object goes away; the pointer must not be used
    // afterwards.
    settings->sync();
    delete settings;
}

// The default applies when the key is absent or settings is null. INI values come back as text,
// where an empty string, "0" and "false" convert to false and other text to true.
bool Ini::ini_get_bool(QSettings *settings, const char *key, bool defaultValue)
{
    if (!settings)
        return defaultValue;
    return settings->value(keyText(key), defaultValue).toBool();
}

bool Ini::ini_get_bool(QSettings *settings, const QString &key, bool defaultValue)
{
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole forwarded call.
    return ini_get_bool(settings, key.toUtf8().constData(), defaultValue);
}

void Ini::ini_set_bool(QSettings *settings, const char *key, bool value)
{
    if (settings)
        settings->setValue(keyText(key), value);
}

void Ini::ini_set_bool(QSettings *settings, const QString &key, bool value)
{
    ini_set_bool(settings, key.toUtf8().constData(), value);
}

int Ini::ini_get_int(QSettings *settings, const char *key, int defaultValue)
{
    if (!settings)
        return defaultValue;
    // Text that is not a number converts to 0, not to defaultValue, because the key does exist.
    return settings->value(keyText(key), defaultValue).toInt();
}

int Ini::ini_get_int(QSettings *settings, const QString &key, int defaultValue)
{
    return ini_get_int(settings, key.toUtf8().constData(), defaultValue);
}

void Ini::ini_set_int(QSettings *settings, const char *key, int value)
{
    if (settings)
        settings->setValue(keyText(key), value);
}

void Ini::ini_set_int(QSettings *settings, const QString &key, int value)
{
    ini_set_int(settings, key.toUtf8().constData(), value);
}

QString Ini::ini_get_string(QSettings *settings, const char *key, const QString &defaultValue)
{
    if (!settings)
        return defaultValue;
    return settings->value(keyText(key), defaultValue).toString();
}

QString Ini::ini_get_string(QSettings *settings, const QString &key, const QString &defaultValue)
{
    return ini_get_string(settings, key.toUtf8().constData(), defaultValue);
}

void Ini::ini_set_string(QSettings *settings, const char *key, const QString &value)
{
    if (settings)
        settings->setValue(keyText(key), value);
}

void Ini::ini_set_string(QSettings *settings, const QString &key, const QString &value)
{
    ini_set_string(settings, key.toUtf8().constData(), value);
}

// A null settings pointer and a missing key both give an empty array; there is no default
// parameter.
QByteArray Ini::ini_get_geometry(QSettings *settings, const char *key)
{
    if (!settings)
        return {};
    return settings->value(keyText(key)).toByteArray();
}

QByteArray Ini::ini_get_geometry(QSettings *settings, const QString &key)
{
    return ini_get_geometry(settings, key.toUtf8().constData());
}

void Ini::ini_set_geometry(QSettings *settings, const char *key, const QByteArray &value)
{
    if (settings)
        settings->setValue(keyText(key), value);
}

void Ini::ini_set_geometry(QSettings *settings, const QString &key, const QByteArray &value)
{
    ini_set_geometry(settings, key.toUtf8().constData(), value);
}

bool Ini::ini_contains(QSettings *settings, const char *key)
{
    return settings && settings->contains(keyText(key));
}

bool Ini::ini_contains(QSettings *settings, const QString &key)
{
    return ini_contains(settings, key.toUtf8().constData());
}

// Reports whether the key is gone, so removing an absent key succeeds, as does a null settings
// pointer. QSettings also drops the keys nested below the given one.
bool Ini::ini_remove(QSettings *settings, const char *key)
{
    if (!settings)
        return true;
    settings->remove(keyText(key));
    return !settings->contains(keyText(key));
}

bool Ini::ini_remove(QSettings *settings, const QString &key)
{
    return ini_remove(settings, key.toUtf8().constData());
}

// Base64 output is plain ASCII, so the Latin-1 conversion loses nothing.
QString Ini::toBase64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Null and empty text both give an empty array; characters outside the Base64 alphabet are skipped
// by the decoder.
QByteArray Ini::fromBase64(const char *text)
{
    if (!text || !*text)
        return {};
    return QByteArray::fromBase64(QByteArray(text));
}

} // namespace Corvane
