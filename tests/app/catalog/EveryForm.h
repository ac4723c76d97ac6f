// Every form the window can show, each as a maker, for the checks that build them all.
#pragma once

#include "catalog/PageFactory.h"
#include "dialogs/DlgCustomEDIDMessageBox.h"
#include "dialogs/DlgDebugMessageBox.h"
#include "dialogs/DlgDeviceDeleteTutorial.h"
#include "dialogs/DlgDeviceRenameTutorial.h"
#include "dialogs/DlgEDIDMessageBox.h"
#include "dialogs/DlgFeedbackMessageBox.h"
#include "dialogs/DlgHdcpInfo.h"
#include "dialogs/DlgHdmiInfo.h"
#include "dialogs/DlgMultiDeviceMessageBox.h"
#include "dialogs/DlgNetworkMessageBox.h"
#include "dialogs/DlgNoDeviceMessageBox.h"
#include "dialogs/DlgOpenFailedMessageBox.h"
#include "dialogs/DlgPCIeDetails.h"
#include "dialogs/DlgSoftwareServiceNotice.h"
#include "dialogs/DlgTipMessageBox.h"
#include "dialogs/DlgTipOldVersionMessageBox.h"
#include "dialogs/DlgUEImproveMessageBox.h"
#include "dialogs/DlgWaitingMessageBox.h"
#include "pages/edid/EdidDialogs.h"
#include "services/sdk/UtilityToolSdkManager.h"
#include "shell/devicelist/DlgDeviceRename.h"
#include "update/DlgNewVersionMessageBox.h"
#include "update/WidgetSoftwareUpgrade.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace apptest {

// Where `w` lies in its window, by object names (class names where it has none).
inline QString pathOf(const QWidget *w)
{
    // Goes from `w` out to the topmost parent and prepends each name, so the outermost widget
    // comes first: a label `icon` in a frame `box` of a form `Dlg` gives `Dlg/box/icon`. A null
    // `w` gives an empty string.
    QStringList parts;
    for (const QWidget *p = w; p; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className())
                                                : p->objectName());
    return parts.join(QLatin1Char('/'));
}

// Builds a form without a parent; the caller owns it.
using FormMaker = std::function<QWidget *()>;

// Every form the window can show: each model's pages and EDID dialog, and the boxes. The
// pages get the key of the model's device on the bus the SDK watches, as the window gives it.
inline QList<QPair<QString, FormMaker>> everyForm()
{
    // A list of pairs, not a map, because names may repeat: two models that share a page class add
    // two entries under the same class name, each with its own maker.
    QList<QPair<QString, FormMaker>> forms;
    auto *sdk = UtilityToolSdkManager::getInstance();
    // PageRole::EdidDialog is left out on purpose: the EDID dialogs come from createEdidDialog()
    // below, and a role for them here could list them twice.
    const PageRole roles[] = { PageRole::Bar, PageRole::DevInfo, PageRole::Settings,
        PageRole::Lighting, PageRole::Performance };
    for (int type = 0; type < CORV_DEVICE_COUNT; ++type) {
        // Looked up once per model, while the list is built. The makers keep this key, so a device
        // list that changes later does not alter what they pass on.
        const QString key = sdk->getDeviceList().key(static_cast<CORV_DEVICE_TYPE>(type));
        for (PageRole role : roles) {
            // Not every model registers every role; a maker is added only where the factory has a
            // class to build.
            if (!PageFactory::instance().has(type, role))
                continue;
            // Captures by value, since the maker runs long after this loop has moved on and its
            // variables are gone.
            forms.append({ PageFactory::instance().className(type, role), [type, role, key] {
                              return PageFactory::instance().create(
                                  type, role, nullptr, PageArgs { key, {} });
                          } });
        }
        // The cast makes the lambda return a plain QWidget pointer, which both the probe below and
        // FormMaker can take.
        auto edid = [type, key] {
            return static_cast<QWidget *>(
                createEdidDialog(static_cast<CORV_DEVICE_TYPE>(type), nullptr, key));
        };
        // The dialog is built once and destroyed at once, just to see whether the model has one; a
        // null result adds no entry. Listing the forms therefore already constructs widgets, so a
        // QApplication must exist before this function is called.
        if (std::unique_ptr<QWidget>(edid()))
            forms.append({ QStringLiteral("EDID dialog of model %1").arg(type), edid });
    }
    // Holds `forms` by reference, so it is of use only inside this function. Each lambda returns
    // its own dialog type, and std::function converts that pointer to QWidget, which is why every
    // class added must derive from it.
    auto add = [&forms](const char *name, FormMaker maker) {
        forms.append({ QString::fromLatin1(name), std::move(maker) });
    };
    add("DlgCustomEDIDMessageBox", [] { return new DlgCustomEDIDMessageBox; });
    add("DlgDebugMessageBox", [] { return new DlgDebugMessageBox; });
    add("DlgDeviceDeleteTutorial",
        [] { return new DlgDeviceDeleteTutorial(nullptr, QStringLiteral("3513")); });
    add("DlgDeviceRenameTutorial",
        [] { return new DlgDeviceRenameTutorial(nullptr, QStringLiteral("3513")); });
    add("DlgDeviceRename", [] { return new DlgDeviceRename; });
    add("DlgEDIDMessageBox", [] { return new DlgEDIDMessageBox; });
    add("DlgFeedbackMessageBox", [] { return new DlgFeedbackMessageBox; });
    add("DlgHdcpInfo", [] { return new DlgHdcpInfo; });
    add("DlgHdmiInfo", [] { return new DlgHdmiInfo; });
    add("DlgMultiDeviceMessageBox", [] { return new DlgMultiDeviceMessageBox; });
    add("DlgNetworkMessageBox", [] { return new DlgNetworkMessageBox; });
    // Put into its link-failed state before it is handed out, so the checks see the box with that
    // message and not as its constructor leaves it.
    add("DlgOpenFailedMessageBox", [] {
        auto *box = new DlgOpenFailedMessageBox;
        box->showLinkFailed(QStringLiteral("https://www.corvane.com/gaming/support_faq/main"));
        return box;
    });
    add("DlgNoDeviceMessageBox", [] { return new DlgNoDeviceMessageBox; });
    add("DlgPCIeDetails", [] { return new DlgPCIeDetails; });
    add("DlgSoftwareServiceNotice", [] { return new DlgSoftwareServiceNotice; });
    add("DlgTipMessageBox", [] { return new DlgTipMessageBox; });
    add("DlgTipOldVersionMessageBox", [] { return new DlgTipOldVersionMessageBox; });
    add("DlgUEImproveMessageBox", [] { return new DlgUEImproveMessageBox; });
    add("DlgWaitingMessageBox", [] { return new DlgWaitingMessageBox; });
    add("DlgNewVersionMessageBox", [] { return new DlgNewVersionMessageBox; });
    add("WidgetSoftwareUpgrade", [] { return new WidgetSoftwareUpgrade; });
    // Apart from the probed EDID dialogs nothing has been built yet. Each call of a maker builds a
    // new form, so a test can make two of the same kind and compare them.
    return forms;
}

} // namespace apptest
