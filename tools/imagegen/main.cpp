// tavrin-imagegen LIST OUTDIR QRC: renders every image of LIST into OUTDIR/images and writes
// the resource file QRC that embeds them under :/images/. One run draws all images, so the
// build reruns it only when the list or the generator changes.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QXmlStreamWriter>
#include <cstdio>

#include "ImageCatalog.h"
#include "ImageRenderer.h"

namespace {

// Picks the format from the name: an entry ending in ".svg" is drawn as vector data in memory and
// corrected as text, any other name gives PNG. False means that ImageRenderer::paint refused the
// entry or the result could not be written; main ends the run on the first false.
bool render(const ImageEntry &entry, const QString &path)
{
    if (entry.name.endsWith(QLatin1String(".svg"))) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // QSvgGenerator writes the document out when painting ends, so this scope must close
            // before buffer is read. The painter is declared after svg and is therefore destroyed
            // first.
            QSvgGenerator svg;
            svg.setOutputDevice(&buffer);
            svg.setSize(entry.size);
            // Same extent as the size, so one painter unit is one pixel of the entry.
            svg.setViewBox(QRect(QPoint(0, 0), entry.size));
            svg.setTitle(entry.name);
            QPainter painter(&svg);
            if (!ImageRenderer::paint(painter, entry))
                return false;
        }
        // The generator states the size in millimetres at 72 dpi, which SVG readers take at
        // 90 dpi; plain pixel units make every reader see the intended size.
        QString text = QString::fromUtf8(buffer.data());
        // For a 24x24 entry the generator writes about 8.47mm per side, which a 90 dpi reader
        // would show as 30 pixels; the replacement gives width="24" height="24".
        static const QRegularExpression size(
            QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
        text.replace(size,
            QStringLiteral("width=\"%1\" height=\"%2\"")
                .arg(entry.size.width())
                .arg(entry.size.height()));
        // QSaveFile replaces the target only on commit, so a failed or short write leaves an
        // earlier file intact.
        QSaveFile file(path);
        const QByteArray bytes = text.toUtf8();
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.commit();
    }
    QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without the fill, undrawn areas would hold garbage.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        if (!ImageRenderer::paint(painter, entry))
            return false;
    }
    return image.save(path, "PNG");
}

bool writeQrc(const QList<ImageEntry> &entries, const QString &qrcPath)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartElement(QStringLiteral("RCC"));
    writer.writeStartElement(QStringLiteral("qresource"));
    writer.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/images"));
    for (const ImageEntry &entry : entries) {
        writer.writeStartElement(QStringLiteral("file"));
        writer.writeAttribute(QStringLiteral("alias"), entry.name);
        // rcc resolves this path against the directory of the resource file. The alias keeps the
        // folder out of the resource name: play.svg becomes :/images/play.svg, not
        // :/images/images/play.svg.
        writer.writeCharacters(QStringLiteral("images/") + entry.name);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    QSaveFile file(qrcPath);
    return file.open(QIODevice::WriteOnly) && file.write(xml) == xml.size() && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen: the generator runs in builds without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after app is built, because QGuiApplication removes Qt's own options from argc and
    // argv.
    if (argc != 4) {
        std::fprintf(stderr, "usage: tavrin-imagegen LIST OUTDIR QRC\n");
        return 2;
    }
    QFile listFile(QString::fromLocal8Bit(argv[1]));
    if (!listFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tavrin-imagegen: cannot read %s\n", argv[1]);
        return 1;
    }
    QList<ImageEntry> entries;
    QString error;
    if (!ImageCatalog::parse(QString::fromUtf8(listFile.readAll()), entries, &error)) {
        std::fprintf(stderr, "tavrin-imagegen: %s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral("images"))) {
        std::fprintf(stderr, "tavrin-imagegen: cannot create %s/images\n", argv[2]);
        return 1;
    }
    for (const ImageEntry &entry : entries) {
        if (!render(entry, out.filePath(QStringLiteral("images/") + entry.name))) {
            std::fprintf(stderr, "tavrin-imagegen: cannot draw %s (%s %s)\n",
                qPrintable(entry.name), qPrintable(entry.kind), qPrintable(entry.detail));
            return 1;
        }
    }
    // Comes last, so the resource file is only written once every image it names has been drawn.
    if (!writeQrc(entries, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "tavrin-imagegen: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
