// What the application does between creating its Qt application object and leaving: one running
// copy per user, the settings file, the application font, the main window and the event loop.
#pragma once

#include <QFont>
#include <QString>

class ApplicationEntry
{
public:
    // The name of the per-user single-instance lock (a file in $XDG_RUNTIME_DIR).
    static const char *const kInstanceLockName;
    static const QString &alreadyRunningText();

    // Runs the application on the existing QApplication: 1 when another copy holds the
    // single-instance lock (after the warning box is closed), otherwise the event loop's exit
    // code. Thread-bound: the GUI thread, once per process.
    static int run();

    // The application font for an interface language index: the traditional-Chinese face for
    // index 1, the Arial-metric face otherwise, both by pixel size.
    static QFont fontForLanguage(int languageIndex, QFont base);
};
