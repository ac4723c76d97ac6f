// Reads [Desktop Entry] Exec, splits it by the desktop-entry quoting rules, starts it
// detached with the caller's environment.
#include "linux/XdgDesktopLauncher.h"

#include <QFile>
#include <QProcess>
#include <QTextStream>

namespace wyb::platform {

// Starts the program named by a desktop file without a shell. launch() asks execArguments() for
// the words of the Exec line, which finds the line, undoes its string escapes and has this method
// split it; the first word is the program, the rest its arguments. An empty list at any stage
// means there is nothing to start.
QStringList XdgDesktopLauncher::splitExec(const QString &exec)
{
    QStringList words;
    QString current;
    bool inQuotes = false;
    // Kept apart from `current` so that a quoted empty string still counts as an argument: a "" b
    // gives three words.
    bool hasWord = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (inQuotes) {
            // Within quotes a backslash makes the next character literal, so \" does not end the
            // quoted part.
            if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                current.append(exec.at(++i));
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                current.append(c);
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuotes = true;
            hasWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (hasWord)
                words.append(current);
            current.clear();
            hasWord = false;
        } else {
            current.append(c);
            hasWord = true;
        }
    }
    // An unclosed quote rejects the whole line, so no half-parsed command is run.
    if (inQuotes)
        return {};
    if (hasWord)
        words.append(current);

    // Field codes stand for files or URLs that a launcher would pass; we pass none.
    QStringList result;
    for (QString word : words) {
        if (word.size() == 2 && word.at(0) == QLatin1Char('%'))
            continue;
        word.replace(QLatin1String("%%"), QLatin1String("%"));
        result.append(word);
    }
    return result;
}

QStringList XdgDesktopLauncher::execArguments(const QString &desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream stream(&file);
    bool inEntry = false;
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as those of desktop actions, can have Exec keys of their own;
            // only the main group's counts.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (inEntry && line.startsWith(QLatin1String("Exec="))) {
            QString value = line.mid(5);
            // General string escapes of the desktop-entry format come before the quoting.
            value.replace(QLatin1String("\\\\"), QLatin1String("\\"));
            return splitExec(value);
        }
    }
    return {};
}

bool XdgDesktopLauncher::launch(const QString &desktopFile)
{
    const QStringList arguments = execArguments(desktopFile);
    if (arguments.isEmpty())
        return false;
    QProcess process;
    process.setProgram(arguments.first());
    process.setArguments(arguments.mid(1));
    return process.startDetached();
}

} // namespace wyb::platform
