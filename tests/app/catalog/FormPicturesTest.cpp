// Every picture a form shows fits the label or button that shows it: a picture larger than a
// label that does not scale it shows only its top-left corner (a 48 px icon in a 24 px slot).
// Checked on every form, and on every state of a box that changes its picture.
#include "EveryForm.h"
#include "SimSdk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using apptest::everyForm;
using apptest::FormMaker;
using apptest::pathOf;
using apptest::SimSdkEnvironment;

// Registered during static initialization, before the tests run; GoogleTest owns the environment
// and deletes it. Its set-up comes before the first test body, so everyForm(), which asks the SDK
// manager for device keys, belongs inside a test and not in a static initializer.
[[maybe_unused]] auto *const gEnvironment
    = ::testing::AddGlobalTestEnvironment(new SimSdkEnvironment);

namespace {

// Takes QSizeF so that whole and fractional sizes print alike: a QSize converts implicitly, and 24
// prints as 24, not 24.0.
QString sizeText(QSizeF size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The labels and buttons under `root` whose picture is drawn larger than they are.
QStringList oversized(QWidget *root)
{
    QStringList found;
    // The search goes through all levels below `root` and includes hidden labels, but `root`
    // itself is not examined.
    for (QLabel *label : root->findChildren<QLabel *>()) {
        const QPixmap picture = label->pixmap();
        // A label that shows only text has a null pixmap, and one with scaled contents fits its
        // picture to itself, so neither can cut one off.
        if (picture.isNull() || label->hasScaledContents())
            continue;
        // Pixels divided by the pixmap's device pixel ratio, the unit widget sizes use: a 96 px
        // picture with ratio 2 counts as 48 and fits a 48 px label.
        const QSizeF drawn = picture.deviceIndependentSize();
        const QSize room = label->contentsRect().size();
        // One side too large is enough, and an equal size fits: 48 x 24 in 24 x 24 is reported, 24
        // x 24 is not.
        if (drawn.width() > room.width() || drawn.height() > room.height())
            found << pathOf(label)
                    + QStringLiteral(": picture %1 drawn %2 in %3")
                          .arg(label->property("imagePath").toString(), sizeText(drawn),
                              sizeText(room));
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        const QSize room = button->contentsRect().size();
        // A button draws its icon within iconSize(), scaling a larger picture down, so this bound
        // is compared and not the picture: a 48 px picture with an icon size of 24 fits a 24 px
        // button.
        const QSize icon = button->iconSize();
        // The icon size has a value even on a button without an icon, so those must be passed over
        // first.
        if (!button->icon().isNull()
            && (icon.width() > room.width() || icon.height() > room.height()))
            found << pathOf(button)
                    + QStringLiteral(": icon drawn %1 in %2").arg(sizeText(icon), sizeText(room));
    }
    return found;
}

// The boxes in each state that shows a picture of its own.
QList<QPair<QString, FormMaker>> pictureStates()
{
    // everyForm() builds these boxes only as their constructors leave them; the entries here add
    // the states set by a later call.
    QList<QPair<QString, FormMaker>> states;
    const MESSAGE_TYPE feedback[]
        = { MESSAGE_CLOSE_CONFIRM, MESSAGE_SENDING, MESSAGE_SEND_SUCCESS, MESSAGE_SEND_FAILED };
    for (const MESSAGE_TYPE type : feedback) {
        states.append({ QStringLiteral("DlgFeedbackMessageBox, type %1").arg(type), [type] {
                           auto *box = new DlgFeedbackMessageBox;
                           box->setType(type);
                           return box;
                       } });
    }
    // Lambdas without captures convert to plain function pointers, so one table can hold them all
    // and each maker just copies its pointer.
    const std::pair<const char *, void (*)(DlgNetworkMessageBox *)> network[] = {
        { "no network", [](DlgNetworkMessageBox *b) { b->showNoNetworkMessage(); } },
        { "latest version", [](DlgNetworkMessageBox *b) { b->showLastestVersionMessage(); } },
        { "waiting", [](DlgNetworkMessageBox *b) { b->showWaitingMessage(); } },
        { "new version",
            [](DlgNetworkMessageBox *b) { b->showNewVersionMessage(QStringLiteral("2.0")); } },
    };
    for (const auto &[name, show] : network) {
        states.append({ QStringLiteral("DlgNetworkMessageBox, ") + QLatin1String(name), [show] {
                           // A new box for each state, so nothing left from one state can affect
                           // the next.
                           auto *box = new DlgNetworkMessageBox;
                           show(box);
                           return box;
                       } });
    }
    const std::pair<const char *, void (*)(DlgEDIDMessageBox *)> edid[] = {
        { "imported", [](DlgEDIDMessageBox *b) { b->showEDIDImportState(true); } },
        { "import failed", [](DlgEDIDMessageBox *b) { b->showEDIDImportState(false); } },
        { "default", [](DlgEDIDMessageBox *b) { b->showEDIDDefaultMessage(); } },
        { "apply", [](DlgEDIDMessageBox *b) { b->showEDIDApply(); } },
        { "save", [](DlgEDIDMessageBox *b) { b->showSaveEDIDMessage(); } },
        { "language", [](DlgEDIDMessageBox *b) { b->showChangeLanguageMessage(); } },
    };
    for (const auto &[name, show] : edid) {
        states.append({ QStringLiteral("DlgEDIDMessageBox, ") + QLatin1String(name), [show] {
                           auto *box = new DlgEDIDMessageBox;
                           show(box);
                           return box;
                       } });
    }
    return states;
}

} // namespace

TEST(FormPictures, NoPictureIsDrawnLargerThanItsSlot)
{
    auto forms = everyForm();
    // Checked before the box states are appended: those are never empty and would hide an empty
    // list of forms.
    ASSERT_FALSE(forms.isEmpty());
    forms += pictureStates();
    for (const auto &[name, make] : forms) {
        // Destroys the form at the end of each round, before the next is built.
        const std::unique_ptr<QWidget> form(make());
        // Layouts give children their final sizes only once the form is shown and its events have
        // run; measured earlier, the slots would have provisional sizes.
        form->show();
        QCoreApplication::processEvents();
        // ADD_FAILURE does not end the test, so one run reports every misfit of every form.
        for (const QString &found : oversized(form.get()))
            ADD_FAILURE() << name.toStdString() << ": " << found.toStdString();
    }
}
