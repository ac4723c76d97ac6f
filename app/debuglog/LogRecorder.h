// The files of a device debug log: folder, names, record layouts, rotation and retention.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace debuglog {

// How the chunks a debug port sends are laid out in a log file.
enum class LogLayout {
    // One "[MM/dd hh:mm:ss]" line at the top of each file, then the bytes as received.
    PerFileStamp,
    // Every chunk: LF, stamp, LF, the chunk cleaned (line ends folded, tabs dropped, a
    // leading LF dropped).
    PerReadStamp,
    // The multi-port card: every chunk: LF, the port's tag, stamp, LF, the chunk cleaned
    // without dropping its leading LF.
    Tagged,
};

// Thread-bound (GUI thread). One recorder writes one device log folder:
// <base>/<prefix>_<port name>/<prefix>_<yyyyMMdd_hhmmss>.log.
class LogRecorder
{
public:
    static constexpr qint64 kSizeLimit = 0x1200000; // a file past this many bytes is rotated
    static constexpr int kKeepFiles = 4; // newest files a new file is added to

    struct Options
    {
        QString prefix; // model prefix of folder and file names ("NevornG2")
        LogLayout layout = LogLayout::PerReadStamp;
        QString baseFolder; // empty: baseFolder()
        qint64 sizeLimit = kSizeLimit;
        std::function<QDateTime()> clock; // empty: the local time
    };

    explicit LogRecorder(Options options);
    ~LogRecorder();
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    // Where every device log folder lives: $XDG_DATA_HOME/Tavrin.
    static QString baseFolder();

    const Options &options() const { return m_options; }

    // The serial port name that names the folder; a name that would leave the base folder
    // (a path separator, "." or "..") names no folder at all.
    void setPortName(const QString &portName);
    QString portName() const { return m_portName; }
    // The device log folder of the current port name; empty when the name is unusable.
    QString folderPath() const;

    // A new recording: the files created from now on are this recording's own.
    void beginRecording();
    // Retention pass, then a new file (the current one closed first). False when the folder
    // or file cannot be made; the recorder then has no open file.
    bool startFile();
    bool isOpen() const { return m_file.isOpen(); }
    // Writes one chunk in the layout; `tag` only in the Tagged layout. Rotates the file when
    // the write took it past the size limit. Does nothing while no file is open.
    void write(const QByteArray &chunk, const QString &tag = QString());
    void closeFile();

    // Path of the last file opened (kept after closing); empty before the first.
    QString currentFile() const { return m_file.fileName(); }
    QStringList recordingFiles() const { return m_ownFiles; }

    // Cancel: deletes the files this recording created, and the folder when that leaves it
    // empty; earlier recordings' files stay.
    void removeRecordingFiles();
    // The remove button: the whole folder of the current port name with its contents.
    bool removeFolder();
    // Keeps the newest kKeepFiles "*.log" files of the folder (by modification time).
    void removeOldLogFiles();

    // The line-end folding of the per-read and tagged layouts.
    static QByteArray clean(QByteArray chunk, bool dropLeadingLineFeed);
    static QString stamp(const QDateTime &time);

private:
    QDateTime now() const;
    QString uniqueFileName(const QString &folder) const;

    Options m_options;
    QString m_portName;
    QFile m_file;
    QStringList m_ownFiles;
};

} // namespace debuglog
