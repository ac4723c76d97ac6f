// The multi-port card's USB bandwidth test page: the form only. Nothing measures yet, and the
// card's page bar keeps the button that would show it hidden.
#pragma once

#include "catalog/DevicePage.h"

#include <QList>
#include <QString>

// Thread-bound (GUI thread). Its texts are taken once, in the language active when it is built.
class WidgetYadornPerformanceTest : public DevicePage
{
    Q_OBJECT

public:
    explicit WidgetYadornPerformanceTest(QWidget *parent);

    // The test's operations exist for its callers; none of them does anything yet.
    void updateTranslate() override { }
    void checkDeviceExist() { }
    void queryOccupyNameByPid(const QString &) { }
    void initUi() { }
    void initData() { }
    void setErrorUsbIndex() { }
    void updateTable() { }
    void getAverageSpeed(const QList<qint64> &) { }

public slots:
    void startPerformanceTest() { }

private:
    QString text(const char *key) const;
    void buildTestPage(QWidget *page);
    void buildTable(QWidget *table);
};
