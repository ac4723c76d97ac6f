// The page bar core: the column of picture buttons at the main window's left edge that switches
// between a device's information page, its lighting or performance-test page and its settings
// page. Each model's bar is a thin subclass; what differs is the model's catalogue row.
#pragma once

#include "catalog/DevicePage.h"
#include "catalog/ModelCatalog.h"

#include <vector>

class QPushButton;

// Thread-bound (GUI thread). Exactly one button is checked at any time; only clicks move the
// check mark. The main window reaches the bar through `DevicePage`.
class TaskbarCore : public DevicePage
{
    Q_OBJECT

public:
    ~TaskbarCore() override;

    // The bar of a model's catalogue row, or nullptr for a value outside the catalogue.
    static const TaskbarRow *rowOf(int type);

public slots:
    // The settings button with the update badge (true) or plain (false); check marks and
    // captions stay.
    void showFWUpgardeTip(bool show) override;
    // Every text of the bar again in the current language; check marks and the badge stay.
    void updateTranslate() override;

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
