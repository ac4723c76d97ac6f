// The page bar core; each model's bar is its catalogue row.
#include "pages/taskbar/TaskbarCore.h"
#include "ui/AccessibleNames.h"

#include "catalog/CommonDefine.h"
#include "ui/ChosenButton.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QPushButton>

namespace {
using Middle = TaskbarRow::Middle;

// Builds a column of checkable picture buttons from a model's catalogue row and reports the chosen
// one as a page index. The constructor creates the buttons, puts them in one exclusive group and
// wires each to taskbarClicked. Texts wait for finishBar, which the subclass constructor calls,
// because the translation context is the subclass's name. Later calls only swap the settings style
// or set the texts again.
constexpr int kButtonWidth = 174;
constexpr int kButtonHeight = 95;
// Button height plus a gap: 95 + 12 = 107, so a third button starts at 214.
constexpr int kStep = 107;

// A picture button's style: the caption under the picture, the checked picture kept under the
// mouse (the :checked rule comes last, so it wins over :hover).
QString buttonStyle(const char *normal, const char *hover, const char *checked, int padding,
    int fontSize, bool noRepeat)
{
    // The three-string arg fills %1 to %3 at once; each later arg takes the lowest number left, so
    // padding, font size and repeat rule must follow in this order.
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

// Both variants use padding 60 and font size 13, so the caption does not move when the badge
// appears.
QString settingsStyle(bool hint)
{
    return hint ? buttonStyle("mainpage_btn_settings_w_hint_unselect_n.svg",
               "mainpage_btn_setting_w_hint_select_m.svg",
               "mainpage_btn_setting_w_hint_select_n.svg", 60, 13, true)
                : buttonStyle("mainpage_btn_settings_unselect_n.svg",
                    "mainpage_btn_settings_selected_m.png", "mainpage_btn_settings_selected_n.png",
                    60, 13, true);
}

// The bar becomes the parent and owns the button. Without focus, the button is not reached by the
// Tab key.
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
    const ModelEntry *entry = ModelCatalog::find(type);
    return entry ? &entry->bar : nullptr;
}

// The row is bound by reference, so the type must be one the catalogue knows.
TaskbarCore::TaskbarCore(int type, QWidget *parent)
    : DevicePage(parent)
    , m_row(*rowOf(type))
{
    resize(kButtonWidth, 416);
    setStyleSheet(QStringLiteral("border:0px;"));
    const QString model = CorvModels::modelName(type);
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
    // Checked before the signals are connected, so the initial state sends no taskbarClicked.
    m_device->setChecked(true);

    // One exclusive group keeps exactly one button checked (the hidden performance-test button
    // of the multi-port card included), however the button was chosen.
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // Index 1 is the middle page on a three-button bar but the settings page on a two-button bar.
    const int settingsIndex = threeButtons ? 2 : 1;
    const std::pair<QPushButton *, int> buttons[]
        = { { m_device, 0 }, { m_middle, 1 }, { m_settings, settingsIndex } };
    for (const auto &[button, index] : buttons) {
        // A row without a middle page leaves m_middle null.
        if (!button) {
            continue;
        }
        group->addButton(button, index);
        // The index is captured by value, as the loop variable is gone when a click arrives.
        ChosenButton::connect(button, this, [this, index] { emit taskbarClicked(index); });
    }

    if (m_row.middle == TaskbarRow::Middle::PerformanceTest) {
        // The multi-port card has no performance page here: its settings take the middle place,
        // and keep index 2.
        m_middle->raise();
        m_device->raise();
        m_settings->raise();
        // An explicit hide also holds when the bar itself is shown later; settings then moves from
        // 214 to the freed place at 107.
        m_middle->hide();
        m_settings->move(0, kStep);
    }
}

// Buttons and group are children of the bar, so Qt deletes them.
TaskbarCore::~TaskbarCore() = default;

// In the core's own constructor metaObject() would still name TaskbarCore; called from the
// subclass body, it names the model's class. A name already set is kept.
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
    // For a WidgetBelornTaskbar the texts are looked up under "WidgetBelornTaskbar", so renaming a
    // class detaches its translations.
    const char *context = metaObject()->className();
    setWindowTitle(QCoreApplication::translate(context, "Form"));
    m_device->setText(QCoreApplication::translate(context, m_row.caption));
    m_settings->setText(QCoreApplication::translate(context, "LAB_SETTINGS"));
    if (m_row.middle == TaskbarRow::Middle::Lighting) {
        m_middle->setText(QCoreApplication::translate(context, "LAB_TAB_RGB_CONTROL"));
    } else if (m_row.middle == TaskbarRow::Middle::PerformanceTest) {
        m_middle->setText(QCoreApplication::translate(context, "LAB_PERF_POP"));
    }
    // Comes last, when the new captions are in place.
    AccessibleNames::refresh(this);
}
