// The multi-port card's USB bandwidth test page: the form only. Nothing measures yet, and the
// card's page bar keeps the button that would show it hidden.
#pragma once

#include "catalog/DevicePage.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QComboBox;

// Thread-bound (GUI thread).
class WidgetYadornPerformanceTest : public DevicePage
{
    Q_OBJECT

public:
    explicit WidgetYadornPerformanceTest(QWidget *parent);

    // Every text again in the current language, as the form's construction sets it.
    void updateTranslate() override;

    // The test's operations exist for its callers; none of them does anything yet.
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
    // A text of the form, held by the widget that shows it.
    struct KeyedText
    {
        QWidget *widget;
        QByteArray key;
        int item; // the combo box item, or -1: the widget's text (or tool tip)
        bool toolTip;
    };

    QString text(const char *key) const;
    // Shows the key's text on the widget now and after every change of language.
    template <class W> W *keep(W *widget, const QByteArray &key, bool toolTip = false);
    void keepItem(QComboBox *combo, const QByteArray &key);
    void apply(const KeyedText &t) const;
    void buildTestPage(QWidget *page);
    void buildTable(QWidget *table);

    QList<KeyedText> m_texts;
};
