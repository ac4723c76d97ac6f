// The list of application images: name, pixel size, drawing kind, state and detail.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

struct ImageEntry
{
    QString name; // resource file name under :/images/, kept byte for byte
    QSize size;
    QString kind; // glyph, button, device, tab, wheel, ...
    QString state; // n, h, p, on, d, mute
    QString detail; // what the kind draws: a glyph name, a model, a colour
};

// Reentrant.
class ImageCatalog
{
public:
    // Parses "name | WxH | kind | state | detail" lines; '#' starts a comment line. Returns
    // false and sets error (with the line number) on the first malformed line or duplicate.
    static bool parse(const QString &text, QList<ImageEntry> &entries, QString *error);
};
