// The page bar core and the table of the 31 models' bars.
#include "pages/taskbar/TaskbarCore.h"
#include "core/AccessibleNames.h"

#include "core/ChosenButton.h"
#include "core/CommonDefine.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>

namespace {
using Middle = TaskbarRow::Middle;

// Captions with leading blanks or a line break are placed that way in the pictures' free space.
const TaskbarRow kRows[] = {
    { CORV_DEVICE_NEVORN, "Nevorn", "Nevorn", "mainpage_btn_nevorn_selected_c.png",
        "mainpage_btn_nevorn_selected_m.png", "mainpage_btn_nevorn_selected_n.png", 50, 12 },
    { CORV_DEVICE_TEVORN, "Tevorn", "Tevorn", "mainpage_btn_tevorn_selected_c.png",
        "mainpage_btn_tevorn_selected_m.png", "mainpage_btn_tevorn_selected_n.png", 50, 12,
        Middle::Lighting },
    { CORV_DEVICE_RALORNDUO1, "RalornDUO1", "RalornD-1", "mainpage_btn_ralornd_selected_c.png",
        "mainpage_btn_ralornd_selected_m.png", "mainpage_btn_ralornd_selected_n.png", 50, 12,
        Middle::Lighting },
    { CORV_DEVICE_RALORNDUO2, "RalornDUO2", "RalornD-2", "mainpage_btn_ralornd_selected_c.png",
        "mainpage_btn_ralornd_selected_m.png", "mainpage_btn_ralornd_selected_n.png", 50, 12,
        Middle::Lighting },
    { CORV_DEVICE_NEVORNG2, "NevornG2", "NevornG2", "mainpage_btn_nevorng2_unselected_n.svg",
        "mainpage_btn_nevorng2_selected_m.png", "mainpage_btn_nevorng2_selected_n.png", 60, 13,
        Middle::Lighting },
    { CORV_DEVICE_VILORN, "Vilorn", "Vilorn", "mainpage_btn_vilorn_unselected_n.svg",
        "mainpage_btn_vilorn_selected_m.png", "mainpage_btn_vilorn_selected_n.png", 60, 13,
        Middle::Lighting },
    { CORV_DEVICE_SITORN, "Sitorn", "Sitorn", "mainpage_btn_sitorn_unselected_n.svg",
        "mainpage_btn_sitorn_selected_m.png", "mainpage_btn_sitorn_selected_n.png", 60, 13 },
    { CORV_DEVICE_KELORN, "Kelorn", "Kelorn", "ic_kelorn_unselecte_n.png",
        "ic_kelorn_selecte_m.png", "ic_kelorn_selecte_n.png", 50, 12 },
    { CORV_DEVICE_KELORNV2, "KelornV2", "Kelorn", "ic_kelorn_unselecte_n.png",
        "ic_kelorn_selecte_m.png", "ic_kelorn_selecte_n.png", 50, 12 },
    { CORV_DEVICE_LAMORN, "Lamorn", "Lamorn", "ic_lamorn_unselecte_n.png",
        "ic_lamorn_selecte_m.png", "ic_lamorn_selecte_n.png", 50, 12 },
    { CORV_DEVICE_DAVORNPRO, "DavornPRO", "DavornPRO", "ic_davorn_unselect_n.png",
        "ic_davorn_select_m.png", "ic_davorn_select_n.png", 50, 12 },
    { CORV_DEVICE_DAVORN, "Davorn", "Davorn", "ic_davorn_unselect_n.png", "ic_davorn_select_m.png",
        "ic_davorn_select_n.png", 50, 12 },
    { CORV_DEVICE_JASORN, "Jasorn", "Jasorn", "ic_jasorn_unselect_n.png", "ic_jasorn_select_m.png",
        "ic_jasorn_select_n.png", 50, 12 },
    { CORV_DEVICE_NEVORNPRO, "NevornPro", "\nNevornPro", "ic_nevornpro_unselect_n.png",
        "ic_nevornpro_select_m.png", "ic_nevornpro_select_n.png", 50, 12 },
    { CORV_DEVICE_BELORN, "Belorn", "Belorn", "ic_belorn_select_n.png", "ic_belorn_select_m.png",
        "ic_belorn_select_m.png", 50, 12 },
    { CORV_DEVICE_BELORNG2, "BelornG2", "\nBelornG2", "ic_BelornG2_unselect_m.png",
        "ic_BelornG2_select_m.png", "ic_BelornG2_select_m.png", 50, 12 },
    { CORV_DEVICE_MEDORNG2, "MedornG2", "MedornG2", "ic_medorng2_select_n.png",
        "ic_medorng2_select_m.png", "ic_medorng2_select_m.png", 50, 12 },
    { CORV_DEVICE_YADORN, "Yadorn", "Yadorn", "ic_yadorn_unselect_m.png", "ic_yadorn_select_m.png",
        "ic_yadorn_select_m.png", 68, 13, Middle::PerformanceTest },
    { CORV_DEVICE_LODASK, "Lodask", "Lodask", "ic_lodask_select_n.png", "ic_lodask_select_m.png",
        "ic_lodask_select_m.png", 50, 12 },
    { CORV_DEVICE_LODASKG2, "LodaskG2", "LodaskG2", "ic_lodaskg2_unselect_n.png", "ic_lodaskg2.png",
        "ic_lodaskg2.png", 50, 12 },
    { CORV_DEVICE_HOLESK, "Holesk", "Holesk", "ic_Holesk_unselect_m.png", "ic_Holesk_select_m.png",
        "ic_Holesk_select_m.png", 50, 12 },
    { CORV_DEVICE_MIRRESK, "Mirresk", "Mirresk", "ic_Mirresk_unselect_m.png",
        "ic_Mirresk_select_m .png", "ic_Mirresk_select_m .png", 50, 12 },
    { CORV_DEVICE_FENESK, "Fenesk", "Fenesk", "ic_Fenesk_unselect_m.png", "ic_Fenesk_select_m.png",
        "ic_Fenesk_select_m.png", 50, 12 },
    { CORV_DEVICE_DARRESK, "Darresk", "Darresk", "ic_Darresk_unselect_m.png",
        "ic_Darresk_select_m.png", "ic_Darresk_select_m.png", 50, 12 },
    { CORV_DEVICE_BOLESK, "Bolesk", "Bolesk", "ic_Bolesk_unselect_m.png", "ic_Bolesk_select_m.png",
        "ic_Bolesk_select_m.png", 50, 12 },
    { CORV_DEVICE_DARRESKR, "DarreskR", "DarreskD (R)", "ic_DarreskD_unselect_m.png",
        "ic_DarreskD_select_m.png", "ic_DarreskD_select_m.png", 50, 12 },
    { CORV_DEVICE_DARRESKL, "DarreskL", "DarreskD (L)", "ic_DarreskD_unselect_m.png",
        "ic_DarreskD_select_m.png", "ic_DarreskD_select_m.png", 50, 12 },
    { CORV_DEVICE_HILORN, "Hilorn", "Hilorn", "ic_lodask_select_n.png", "ic_lodask_select_m.png",
        "ic_lodask_select_m.png", 50, 12 },
    { CORV_DEVICE_VAROND, "Varond", "                        Varond", "ic_Varond_unselect_m.png",
        "ic_Varond_select_m.png", "ic_Varond_select_m.png", 58, 12 },
    { CORV_DEVICE_TISOND, "Tisond", "                        Tisond", "ic_Tisond_unselect_m.png",
        "ic_Tisond_select_m.png", "ic_Tisond_select_m.png", 58, 12 },
    { CORV_DEVICE_VARONDG2, "VarondG2", "                                 VarondG2",
        "ic_VarondG2_unselect_m.png", "ic_VarondG2_select_m.png", "ic_VarondG2_select_m.png", 58,
        12 },
};
static_assert(std::size(kRows) == CORV_DEVICE_COUNT);

constexpr int kButtonWidth = 174;
constexpr int kButtonHeight = 95;
constexpr int kStep = 107;

// A picture button's style: the caption under the picture, the checked picture kept under the
// mouse (the :checked rule comes last, so it wins over :hover).
QString buttonStyle(const char *normal, const char *hover, const char *checked, int padding,
    int fontSize, bool noRepeat)
{
    return QStringLiteral("QPushButton{background-image:url(\":/images/%1\");%6border:0px;"
                          "color:rgba(255,255,255,180);padding-top:%4px;font-size:%5px;}"
                          "QPushButton:hover{background-image:url(\":/images/%2\");"
                          "color:rgb(255,255,255);}"
                          "QPushButton:checked{background-image:url(\":/images/%3\");"
                          "color:rgb(255,255,255);}")
        .arg(QLatin1String(normal), QLatin1String(hover), QLatin1String(checked))
        .arg(padding)
        .arg(fontSize)
        .arg(noRepeat ? QStringLiteral("background-repeat:no-repeat;") : QString());
}

QString settingsStyle(bool hint)
{
    return hint ? buttonStyle("mainpage_btn_settings_w_hint_unselect_n.svg",
               "mainpage_btn_setting_w_hint_select_m.svg",
               "mainpage_btn_setting_w_hint_select_n.svg", 60, 13, true)
                : buttonStyle("mainpage_btn_settings_unselect_n.svg",
                    "mainpage_btn_settings_selected_m.png", "mainpage_btn_settings_selected_n.png",
                    60, 13, true);
}

QPushButton *addButton(QWidget *bar, const QString &name, int y, const QString &style)
{
    auto *b = new QPushButton(bar);
    b->setObjectName(name);
    b->setGeometry(0, y, kButtonWidth, kButtonHeight);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(style);
    return b;
}
} // namespace

const TaskbarRow *TaskbarCore::rowOf(int type)
{
    if (type < 0 || type >= CORV_DEVICE_COUNT) {
        return nullptr;
    }
    return &kRows[type];
}

TaskbarCore::TaskbarCore(int type, QWidget *parent)
    : QWidget(parent)
    , m_row(*rowOf(type))
{
    resize(kButtonWidth, 416);
    setStyleSheet(QStringLiteral("border:0px;"));
    const QString model = QString::fromLatin1(m_row.model);
    m_device = addButton(this, QStringLiteral("btn%1DevInfo").arg(model), 0,
        buttonStyle(
            m_row.normal, m_row.hover, m_row.checked, m_row.topPadding, m_row.fontSize, false));
    const bool threeButtons = m_row.middle != TaskbarRow::Middle::None;
    if (m_row.middle == TaskbarRow::Middle::Lighting) {
        m_middle = addButton(this, QStringLiteral("btn%1Rgb").arg(model), kStep,
            buttonStyle("mainpage_btn_rgb_contral_unselect_n.svg",
                "mainpage_btn_RGB__contral_selecte d_m.png",
                "mainpage_btn_RGB__contral_selecte d_n.png", 60, 13, false));
    } else if (m_row.middle == TaskbarRow::Middle::PerformanceTest) {
        m_middle = addButton(this, QStringLiteral("btnYadornPerformanceTest"), kStep,
            buttonStyle("mainpage_btn_performance_test_unselect_n.svg",
                "mainpage_btn_performance_test_selected_n.png",
                "mainpage_btn_performance_test_selected_n.png", 60, 13, false));
    }
    m_settings = addButton(this, QStringLiteral("btnSettings"), threeButtons ? 2 * kStep : kStep,
        settingsStyle(false));
    m_device->setChecked(true);

    // One exclusive group keeps exactly one button checked (the hidden performance-test button
    // of the multi-port card included), however the button was chosen.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    const int settingsIndex = threeButtons ? 2 : 1;
    const std::pair<QPushButton *, int> buttons[]
        = { { m_device, 0 }, { m_middle, 1 }, { m_settings, settingsIndex } };
    for (const auto &[button, index] : buttons) {
        if (!button) {
            continue;
        }
        group->addButton(button, index);
        ChosenButton::connect(button, this, [this, index] { emit taskbarClicked(index); });
    }

    if (m_row.middle == TaskbarRow::Middle::PerformanceTest) {
        // The multi-port card has no performance page here: its settings take the middle place,
        // and keep index 2.
        m_middle->raise();
        m_device->raise();
        m_settings->raise();
        m_middle->hide();
        m_settings->move(0, kStep);
    }
}

TaskbarCore::~TaskbarCore() = default;

void TaskbarCore::finishBar()
{
    if (objectName().isEmpty()) {
        setObjectName(QString::fromLatin1(metaObject()->className()));
    }
    updateTranslate();
}

void TaskbarCore::showFWUpgardeTip(bool show)
{
    m_settings->setStyleSheet(settingsStyle(show));
}

void TaskbarCore::updateTranslate()
{
    const char *context = metaObject()->className();
    setWindowTitle(QCoreApplication::translate(context, "Form"));
    m_device->setText(QCoreApplication::translate(context, m_row.caption));
    m_settings->setText(QCoreApplication::translate(context, "LAB_SETTINGS"));
    if (m_row.middle == TaskbarRow::Middle::Lighting) {
        m_middle->setText(QCoreApplication::translate(context, "LAB_TAB_RGB_CONTROL"));
    } else if (m_row.middle == TaskbarRow::Middle::PerformanceTest) {
        m_middle->setText(QCoreApplication::translate(context, "LAB_PERF_POP"));
    }
    AccessibleNames::refresh(this);
}
