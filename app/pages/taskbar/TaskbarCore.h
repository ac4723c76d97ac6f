// The page bar core: the column of picture buttons at the main window's left edge that switches
// between a device's information page, its lighting or performance-test page and its settings
// page. Each model's bar is a thin subclass that gives the model's row of the table.
#pragma once

#include <QWidget>

#include <vector>

class QPushButton;

// One model's bar: its buttons, captions, pictures and text placement.
struct TaskbarRow
{
    enum class Middle { None, Lighting, PerformanceTest };

    int type; // CORV_DEVICE_TYPE
    const char *model; // the model part of the class and object names ("NevornG2")
    const char *caption; // the device button's caption, shown untranslated as it stands
    const char *normal; // device button pictures under ":/images/"
    const char *hover;
    const char *checked;
    int topPadding;
    int fontSize;
    Middle middle = Middle::None;
};

// Thread-bound (GUI thread). Exactly one button is checked at any time; only clicks move the
// check mark. The main window reaches `showFWUpgardeTip` and `updateTranslate` by name.
class TaskbarCore : public QWidget
{
    Q_OBJECT

public:
    ~TaskbarCore() override;

    // The row of a model, or nullptr for a value outside the table.
    static const TaskbarRow *rowOf(int type);

public slots:
    // The settings button with the update badge (true) or plain (false); check marks and
    // captions stay.
    void showFWUpgardeTip(bool show);
    // Every text of the bar again in the current language; check marks and the badge stay.
    void updateTranslate();

signals:
    // The page index of the clicked button: 0 device, 1 the middle button (or settings on a
    // two-button bar), 2 settings on a three-button bar.
    void taskbarClicked(int index);

protected:
    TaskbarCore(int type, QWidget *parent);
    // Called by each model's constructor, once the class is the model's: object name and texts
    // in the model's own translation context.
    void finishBar();

private:
    const TaskbarRow &m_row;
    QPushButton *m_device = nullptr;
    QPushButton *m_middle = nullptr;
    QPushButton *m_settings = nullptr;
};
