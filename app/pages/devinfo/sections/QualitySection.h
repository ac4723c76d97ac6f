// The encoder section: the quality of the card's encoder and, on the cards that record either,
// the recording codec, each codec keeping its own quality.
#pragma once

#include "pages/devinfo/sections/DevInfoSection.h"

class QComboBox;
class QLabel;

class QualitySection : public DevInfoSection
{
    Q_OBJECT

public:
    using DevInfoSection::DevInfoSection;

    void build(QWidget *body);
    // Reads the codec and its quality and wires the combos.
    void init();
    QComboBox *qualityCombo() const { return m_quality; }

    void resetTexts() override;
    void retranslate() override;

private:
    void showQuality(int quality);
    void onCodecChosen(int index);
    void onQualityChosen(int index);
    void setLearnMore();

    QComboBox *m_quality = nullptr;
    QComboBox *m_codec = nullptr;
    QLabel *m_help = nullptr;
};
