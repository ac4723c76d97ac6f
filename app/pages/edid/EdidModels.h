// One row per model of what its EDID dialog has: identity, form, groups, delays and closing.
#pragma once

#include <QSize>
#include <QString>

namespace edid {

enum class Form {
    Full, // EDID mode row, Copy page and editing page
    Reduced, // the three groups straight on the dialog, no EDID mode
    Small, // no EDID mode, no HDMI version; Import and Export shown
    PcieFiles // EDID mode and Copy page, no HDMI version; Import and Export shown
};
enum class Modes { None, Three };
enum class Prefer { None, Simple, Candidate };
enum class Hdmi { None, Two, Four };
enum class Controller { Standard, Yadorn };

struct ModelRow
{
    const char *className;
    const char *productKey;
    const char *nameFilter = "";
    Controller controllerKind = Controller::Standard;
    const char *modelName; // replaces %1 in the add-resolution text
    QSize windowSize;
    Form form;
    Modes modes;
    bool reReadAfterMode;
    Prefer prefer;
    Hdmi hdmi;
    bool burnDescriptors;
    int hdmiCloseMs;
    int applyCloseMs = 10000;
    bool applyAccepts = true;
    int restoreCloseMs = 10000;
    bool emitsDebugState = true;
    bool disableAtAction = false; // Apply and Swap disabled at the click (Yadorn)
    bool deleteBox; // the close step deletes the waiting box
    bool closeWithDone0; // close buttons: done(0) (else close(); both give Rejected)
    bool importExport = false;
    bool repeatedReads = false; // active read first, each read repeated once when short
    bool hideFhd60 = false; // 1920x1080@60 not shown in slots 3 to 5
    bool helpPopup;
    int initDelayMs = 0; // the init steps run this long after construction
    bool phoneTabletEdid = false; // phone / tablet custom EDID and its detection run
    bool twoHdmiVersions() const { return hdmi == Hdmi::Two; }
};

// The row of a dialog class name; null for an unknown name.
const ModelRow *modelRow(const QString &className);

} // namespace edid
