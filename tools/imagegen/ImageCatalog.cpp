// Parses the image list; names may hold blanks, so fields are split at '|', not at spaces.
#include "ImageCatalog.h"

#include <QRegularExpression>
#include <QSet>

// Appends to entries without clearing it, so entries read before a failing line stay in the list.
// Duplicates are looked for within this text alone, not among entries already there.
bool ImageCatalog::parse(const QString &text, QList<ImageEntry> &entries, QString *error)
{
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$"));
    QSet<QString> seen;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        const auto fail = [&](const QString &why) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return false;
        };
        // Empty fields still count: a line that needs no detail must still end with its fourth
        // '|'.
        if (fields.size() != 5)
            return fail(QStringLiteral("expected five fields"));
        ImageEntry entry;
        // Only the separator's own padding is dropped: a blank inside a name is part of it.
        entry.name = fields.at(0);
        // One blank goes, no more: "a.png  |" with two keeps one and then fails the ending test
        // below. A leading blank stays in the name.
        if (entry.name.endsWith(QLatin1Char(' ')))
            entry.name.chop(1);
        const auto match = sizePattern.match(fields.at(1).trimmed());
        if (!match.hasMatch())
            return fail(QStringLiteral("bad size"));
        entry.size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        entry.kind = fields.at(2).trimmed();
        entry.state = fields.at(3).trimmed();
        entry.detail = fields.at(4).trimmed();
        // The pattern lets "0x24" through; QSize::isEmpty is true when either side is zero, so it
        // is caught here.
        if (entry.name.isEmpty() || entry.name.contains(QLatin1Char('/')) || entry.size.isEmpty())
            return fail(QStringLiteral("bad name or size"));
        if (!entry.name.endsWith(QLatin1String(".png"))
            && !entry.name.endsWith(QLatin1String(".svg")))
            return fail(QStringLiteral("name must end in .png or .svg"));
        if (seen.contains(entry.name))
            return fail(QStringLiteral("duplicate ") + entry.name);
        seen.insert(entry.name);
        entries.append(entry);
    }
    return true;
}
