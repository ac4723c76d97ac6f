// Every form connects its slots by name without a miss: a slot named on_<child>_<signal>() for a
// child that the form does not have warns at every start and hides a connection never made.
#include "EveryForm.h"
#include "SimSdk.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

using apptest::everyForm;
using apptest::SimSdkEnvironment;

[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

namespace {

// Keeps the messages of QMetaObject::connectSlotsByName while it lives, from any thread; every
// message still reaches the handler installed before.
class SlotsByNameMessages
{
public:
    SlotsByNameMessages() { s_previous = qInstallMessageHandler(&SlotsByNameMessages::handle); }
    ~SlotsByNameMessages() { qInstallMessageHandler(s_previous); }
    SlotsByNameMessages(const SlotsByNameMessages &) = delete;
    SlotsByNameMessages &operator=(const SlotsByNameMessages &) = delete;

    // The messages so far, and none kept after.
    QStringList take()
    {
        QMutexLocker lock(&s_mutex);
        return std::exchange(s_kept, {});
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QLatin1String("connectSlotsByName"))) {
            QMutexLocker lock(&s_mutex);
            s_kept << text;
        }
        if (s_previous)
            s_previous(type, context, text);
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_kept;
};

// A form with a slot for a button it never builds.
class FormWithAStraySlot : public QWidget
{
    Q_OBJECT

public:
    FormWithAStraySlot() { QMetaObject::connectSlotsByName(this); }

private slots:
    void on_btnMissing_clicked() { }
};

} // namespace

TEST(FormSlots, EveryFormConnectsItsSlotsByNameWithoutAMiss)
{
    SlotsByNameMessages messages;
    // The net itself: a stray slot is caught.
    FormWithAStraySlot stray;
    ASSERT_EQ(messages.take().size(), 1);

    const auto forms = everyForm(); // builds each EDID dialog once, to see that it exists
    ASSERT_FALSE(forms.isEmpty());
    for (const QString &message : messages.take())
        ADD_FAILURE() << "listing the forms: " << message.toStdString();
    for (const auto &[name, make] : forms) {
        std::unique_ptr<QWidget> form(make());
        ASSERT_TRUE(form) << name.toStdString();
        // Some forms finish building once they are shown.
        form->show();
        QCoreApplication::processEvents();
        form->hide();
        for (const QString &message : messages.take())
            ADD_FAILURE() << name.toStdString() << ": " << message.toStdString();
    }
}

#include "FormSlotsTest.moc"
