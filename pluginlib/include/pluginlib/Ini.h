// INI settings files through QSettings, and Base64 helpers.
#pragma once

#include <QByteArray>
#include <QString>

// Reads and writes typed values in INI files, and turns bytes into Base64 text and back. A caller
// gets a QSettings pointer from ini_open, passes it to the getters and setters, and hands it to
// ini_close at the end; the class keeps nothing between calls. Keys take the form section/name, as
// in debug/software_info.
class QSettings;

namespace Corvane {

// Stateless; a settings object belongs to one thread at a time. A null settings
// pointer is tolerated everywhere: getters give their default, setters do nothing.
class Ini
{
public:
    // Hands out a raw pointer, so each open needs a matching ini_close on every path, early
    // returns included.
    static QSettings *ini_open(const QString &path);
    static void ini_close(QSettings *settings);

    // Accessors come in pairs: a string literal binds to the const char overload directly, a key
    // built at run time to the QString one.
    static bool ini_get_bool(QSettings *settings, const char *key, bool defaultValue);
    static bool ini_get_bool(QSettings *settings, const QString &key, bool defaultValue);
    static void ini_set_bool(QSettings *settings, const char *key, bool value);
    static void ini_set_bool(QSettings *settings, const QString &key, bool value);
    static int ini_get_int(QSettings *settings, const char *key, int defaultValue);
    static int ini_get_int(QSettings *settings, const QString &key, int defaultValue);
    static void ini_set_int(QSettings *settings, const char *key, int value);
    static void ini_set_int(QSettings *settings, const QString &key, int value);
    static QString ini_get_string(QSettings *settings, const char *key,
                                  const QString &defaultValue);
    static QString ini_get_string(QSettings *settings, const QString &key,
                                  const QString &defaultValue);
    static void ini_set_string(QSettings *settings, const char *key, const QString &value);
    static void ini_set_string(QSettings *settings, const QString &key, const QString &value);
    static QByteArray ini_get_geometry(QSettings *settings, const char *key);
    static QByteArray ini_get_geometry(QSettings *settings, const QString &key);
    static void ini_set_geometry(QSettings *settings, const char *key, const QByteArray &value);
    static void ini_set_geometry(QSettings *settings, const QString &key,
                                 const QByteArray &value);
    static bool ini_contains(QSettings *settings, const char *key);
    static bool ini_contains(QSettings *settings, const QString &key);
    static bool ini_remove(QSettings *settings, const char *key);
    static bool ini_remove(QSettings *settings, const QString &key);

    static QString toBase64(const QByteArray &bytes);
    // Takes narrow text while toBase64 returns a QString, so a round trip needs a conversion such
    // as toLatin1 in between.
    static QByteArray fromBase64(const char *text);
};

} // namespace Corvane
