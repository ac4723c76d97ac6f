// The encoder section of the information page.
#include "pages/devinfo/sections/QualitySection.h"

#include "dialogs/DesktopOpen.h"
#include "dialogs/DialogLinks.h"
#include "pages/devinfo/sections/DevInfoStyle.h"
#include "services/settings/ServiceSettings.h"
#include "ui/FormKit.h"
#include "ui/Palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>

using namespace WYBSDK::Device::Controller;

// Offers the encoder quality, and on some pages the codec, in combo boxes that read from and write
// to the card. With CodecAndQuality there are three qualities and a codec combo; the H.264 pages
// have two qualities and m_codec stays null. build() adds the quality items empty, resetTexts()
// names them, and init() reads the card before it connects the combos, so that showing the card's
// values writes nothing back. From then on each choice is written at once by onCodecChosen() or
// onQualityChosen().
void QualitySection::build(QWidget *body)
{
    const bool codec = m_ctx.row.quality == DevInfoRow::Quality::CodecAndQuality;
    auto comboRow = [&](const char *rowName, const char *layoutName, int y, const char *captionName,
                        const char *key, const char *comboName) {
        auto *w = FormKit::make<QWidget>(body, rowName, QRect(24, y, 541, 36));
        auto *l = FormKit::rowLayout(w, layoutName);
        auto *caption = FormKit::make<QLabel>(w, captionName, {}, Palette::kText);
        m_ctx.text(caption, key);
        l->addWidget(caption);
        l->addSpacing(20);
        auto *combo = FormKit::make<QComboBox>(w, comboName);
        combo->setMinimumSize(150, 26);
        combo->setFocusPolicy(Qt::NoFocus);
        combo->setFrame(false);
        combo->setStyleSheet(QLatin1String(DevInfoStyle::kCombo));
        l->addWidget(combo);
        l->addStretch(1);
        return combo;
    };
    m_quality = comboRow("widgetQualitySetting", "horizontalLayout_7", 14, "label_15",
        "LAB_IMG_QUALITY", "cbPcFreeQuality");
    // The item count matters later: resetTexts() names as many items as it finds, and
    // showQuality() and onQualityChosen() turn positions into qualities.
    for (int i = 0; i < (codec ? 3 : 2); ++i)
        m_quality->addItem(QString());
    if (codec) {
        m_codec = comboRow("widgetCompressionFormat", "horizontalLayout_8", 60, "label_17",
            "LAB_COMPRESS_FORMAT", "cbCompressionFormat");
        m_codec->addItem(QStringLiteral("H.264"));
        m_codec->addItem(QStringLiteral("H.265"));
    }
    // The codec row moves everything below it down by 46 pixels: the note from 60 to 106 and the
    // help line from 110 to 156.
    auto *note = FormKit::make<QLabel>(
        body, "lblHdcpInfo_2", QRect(24, codec ? 106 : 60, 541, 40), DevInfoStyle::kWhiteText);
    DesktopOpen::openLinksOutside(note);
    m_ctx.text(note, "LAB_SAME_VIDEO_SOURCE");
    if (m_ctx.row.learnMore) {
        m_help = FormKit::make<QLabel>(body, "lblHelp", QRect(24, codec ? 156 : 110, 501, 28));
        m_help->setFixedHeight(28);
        m_help->setCursor(Qt::PointingHandCursor);
        m_help->setStyleSheet(QLatin1String(Palette::kText));
        DesktopOpen::openLinksOutside(m_help);
    }
}

// Needs m_help, which exists only when the row has learnMore; the callers check that flag. The
// link contains translated text, so it is built again after a language change.
void QualitySection::setLearnMore()
{
    m_help->setText(DialogLinks::linkFragment(
        ServiceSettings::webSiteBaseUrl() + QStringLiteral("/McmV2I"), tr2("LAB_LEARN_MORE")));
}

// Quality 1 Normal, 2 Good, 3 Best; the H.264-only pages offer Good and Normal.
void QualitySection::showQuality(int quality)
{
    // Without the blocker, the new index would reach onQualityChosen() and be written back to the
    // card.
    const QSignalBlocker block(m_quality);
    // On the H.264 pages quality 1 selects item 1 and any other value item 0. With three items the
    // best comes first: 1 selects item 2, 2 selects item 1, and any other value item 0.
    if (m_ctx.row.quality == DevInfoRow::Quality::H264)
        m_quality->setCurrentIndex(quality == 1 ? 1 : 0);
    else
        m_quality->setCurrentIndex(quality == 1 ? 2 : quality == 2 ? 1 : 0);
}

void QualitySection::init()
{
    m_quality->setView(new QListView(m_quality));
    if (m_ctx.row.quality == DevInfoRow::Quality::H264) {
        WybEncodeQuality quality = WybEncodeQuality(0);
        controller()->getH264EncodingQuality(quality); // a failed read shows Good
        showQuality(quality);
    } else {
        m_codec->setView(new QListView(m_codec));
        auto codec = WYBSDK::WybMediaCodec(0);
        // The codec is read first, as it decides which quality to ask for. If the read fails or
        // gives another codec, both combos stay as they are.
        if (controller()->getRecordCodec(codec) == 0
            && (codec == WYBSDK::WybMediaCodec::H264 || codec == WYBSDK::WybMediaCodec::H265)) {
            const bool h265 = codec == WYBSDK::WybMediaCodec::H265;
            {
                const QSignalBlocker block(m_codec);
                m_codec->setCurrentIndex(h265 ? 1 : 0);
            }
            WybEncodeQuality quality = WybEncodeQuality(0);
            if (h265)
                controller()->getH265EncodingQuality(quality);
            else
                controller()->getH264EncodingQuality(quality);
            showQuality(quality);
        }
        connect(m_codec, &QComboBox::currentIndexChanged, this, &QualitySection::onCodecChosen);
    }
    connect(m_quality, &QComboBox::currentIndexChanged, this, &QualitySection::onQualityChosen);
    if (m_ctx.row.learnMore)
        setLearnMore();
}

void QualitySection::onCodecChosen(int index)
{
    // An index of -1 means that no item is selected; nothing is written then.
    if ((index != 0 && index != 1) || !controller())
        return;
    controller()->setRecordCodec(
        index == 1 ? WYBSDK::WybMediaCodec::H265 : WYBSDK::WybMediaCodec::H264);
    // Each codec keeps its own quality on the card; the combo shows the chosen codec's.
    WybEncodeQuality quality = WybEncodeQuality(0);
    const int status = index == 1 ? controller()->getH265EncodingQuality(quality)
                                  : controller()->getH264EncodingQuality(quality);
    // After a failed read the combo keeps showing the previous codec's quality.
    if (status == 0)
        showQuality(quality);
}

void QualitySection::onQualityChosen(int index)
{
    if (!controller() || index < 0)
        return;
    if (m_ctx.row.quality == DevInfoRow::Quality::H264) {
        // The reverse of showQuality(): item 1 writes 1 and item 0 writes 2.
        controller()->setH264EncodingQuality(WybEncodeQuality(index == 1 ? 1 : 2));
        return;
    }
    // Items 0, 1 and 2 become qualities 3, 2 and 1. The value goes to the codec selected in the
    // other combo.
    const auto quality = WybEncodeQuality(3 - index);
    if (m_codec->currentIndex() == 1)
        controller()->setH265EncodingQuality(quality);
    else
        controller()->setH264EncodingQuality(quality);
}

void QualitySection::resetTexts()
{
    static const char *const qualities[] = { "LAB_OPTIMAL", "LAB_GOOD", "LAB_NORMAL" };
    const bool h264 = m_ctx.row.quality == DevInfoRow::Quality::H264;
    // The H.264 pages have no best quality, so their two items start one label further on, at
    // LAB_GOOD.
    for (int i = 0; i < m_quality->count(); ++i)
        m_quality->setItemText(i, tr2(qualities[h264 ? i + 1 : i]));
    // Once init() has connected the combos, a change of index here would be written to the card,
    // so a caller has to block their signals, as retranslate() does.
    m_quality->setCurrentIndex(0);
    if (m_codec)
        m_codec->setCurrentIndex(0);
    if (m_help)
        m_help->clear();
}

void QualitySection::retranslate()
{
    // Saved first because resetTexts() selects item 0 in both combos.
    const int quality = m_quality->currentIndex();
    const int codec = m_codec ? m_codec->currentIndex() : -1;
    // The retranslation selects the combos' first items; a language change writes nothing.
    const QSignalBlocker blockQuality(m_quality);
    // m_codec is null on the H.264 pages, which QSignalBlocker accepts.
    const QSignalBlocker blockCodec(m_codec);
    resetTexts();
    m_quality->setCurrentIndex(quality);
    if (m_codec)
        m_codec->setCurrentIndex(codec);
    // resetTexts() has emptied the help line, so the link is set again after it.
    if (m_ctx.row.learnMore)
        setLearnMore();
}
