/*
 * Keeps a constant table with one row of traits for each dialog class it lists and finds a row by
 * that class name. The cells are positional: they fill the members of ModelRow in declaration
 * order, so a member added, removed or moved in the struct needs the same change in every row and
 * in the column heading. Two neighbouring bools swapped by mistake still compile. The table is
 * never written after it is set up, and modelRow is the only way to reach it from outside, because
 * it sits in an unnamed namespace.
 */
#include "pages/edid/EdidModels.h"

#include <QHash>

namespace edid {

namespace {

// clang-format off
const ModelRow kRows[] = {
//   class               product key          name filter          controller            model           window      form              modes         reread prefer             hdmi        burn   hdmiMs applyMs accepts restMs debug  disable delBox done0  files  repeat fhd60  help   delay pro
    {"DlgNevornG2Hdmi",  "07ca2553",          "",                  Controller::Standard, "NevornG2",     {658, 946}, Form::Full,      Modes::Three, true,  Prefer::Candidate, Hdmi::Four, true,  12000, 10000, true,  10000, true,  false,  true,  true,  false, false, false, true,  0,   false},
    {"DlgLamornHdmi",    "07ca0535",          "",                  Controller::Standard, "Lamorn",       {658, 863}, Form::Reduced,   Modes::None,  false, Prefer::Candidate, Hdmi::Four, true,  12000, 10000, true,  10000, true,  false,  true,  true,  false, false, false, true,  0,   false},
    {"DlgKelornV2Hdmi",  "07ca1531",          "",                  Controller::Standard, "Kelorn",       {658, 863}, Form::Reduced,   Modes::None,  false, Prefer::Simple,    Hdmi::Two,  false, 10000, 10000, true,  10000, true,  false,  false, false, false, false, false, true,  0,   false},
    {"DlgLodaskG2Hdmi",  "07ca2113",          "",                  Controller::Standard, "LodaskG2",     {658, 863}, Form::Reduced,   Modes::None,  false, Prefer::Simple,    Hdmi::Two,  false, 10000, 10000, true,  10000, true,  false,  false, false, false, false, false, true,  0,   false},
    {"DlgBelornG2Hdmi",  "07ca3112",          "",                  Controller::Standard, "BelornG2",     {658, 964}, Form::Full,      Modes::Three, true,  Prefer::Simple,    Hdmi::Two,  false, 10000, 10000, true,  10000, true,  false,  false, false, false, false, false, true,  0,   false},
    {"DlgNevornProHdmi", "07ca1553",          "",                  Controller::Standard, "NevornPro",    {658, 825}, Form::Full,      Modes::Three, true,  Prefer::Simple,    Hdmi::Two,  false, 10000, 10000, true,  10000, true,  false,  false, false, false, false, false, true,  0,   true},
    {"DlgYadornHdmi",    "31de6946",          "",                  Controller::Yadorn,   "Yadorn",       {658, 946}, Form::Full,      Modes::Three, false, Prefer::Candidate, Hdmi::Two,  false, 6000,  4000,  false, 4000,  false, true,   true,  true,  false, false, false, true,  500, false},
    {"DlgKelornHdmi",    "07ca0531",          "",                  Controller::Standard, "Kelorn",       {658, 803}, Form::Small,     Modes::None,  false, Prefer::Simple,    Hdmi::None, false, 0,     10000, true,  10000, true,  false,  false, false, true,  true,  false, false, 0,   false},
    {"DlgNevornHdmi",    "07ca0553",          "",                  Controller::Standard, "Nevorn",       {658, 803}, Form::Small,     Modes::None,  false, Prefer::Simple,    Hdmi::None, false, 0,     10000, true,  10000, true,  false,  false, false, true,  true,  false, false, 0,   false},
    {"DlgVilornHdmi",    "vid_07ca&pid_0575", "",                  Controller::Standard, "Vilorn",       {658, 946}, Form::Full,      Modes::Three, true,  Prefer::Candidate, Hdmi::Four, true,  12000, 10000, true,  10000, true,  false,  true,  true,  false, false, false, true,  0,   false},
    {"DlgSitornHdmi",    "vid_07ca&pid_0571", "",                  Controller::Standard, "Sitorn",       {658, 946}, Form::Full,      Modes::Three, true,  Prefer::Simple,    Hdmi::Two,  false, 10000, 10000, true,  10000, true,  false,  true,  true,  false, false, false, true,  0,   false},
    {"DlgRalornDUO1Hdmi","subsys_57001461",   "Trevallo DUO - 1",  Controller::Standard, "RalornD DUO 1",{658, 833}, Form::PcieFiles, Modes::Three, true,  Prefer::Simple,    Hdmi::None, false, 0,     10000, true,  10000, true,  false,  true,  false, true,  true,  false, false, 0,   false},
    {"DlgRalornDUO2Hdmi","subsys_57001461",   "Trevallo DUO - 2",  Controller::Standard, "RalornD DUO 2",{658, 833}, Form::PcieFiles, Modes::Three, true,  Prefer::None,      Hdmi::None, false, 0,     10000, true,  10000, true,  false,  true,  false, true,  true,  true,  false, 0,   false},
    {"DlgTevornHdmi",    "ven_1461&dev_0054", "",                  Controller::Standard, "Tevorn",       {658, 833}, Form::PcieFiles, Modes::Three, true,  Prefer::Simple,    Hdmi::None, false, 0,     10000, true,  10000, true,  false,  true,  false, true,  true,  false, false, 0,   false},
};
// clang-format on

} // namespace

// Compares the whole name, case included, with each row from the top and hands out the address of
// the row that matches. The row belongs to the table and lasts as long as the program, so a caller
// may keep the pointer but must not delete it. For example, "DlgYadornHdmi" gives the row with
// 6000, 4000 and 4000 ms as its closing delays, while "DlgJasornHdmi" is not in the table and
// gives null.
const ModelRow *modelRow(const QString &className)
{
    // The loop variable has to stay a reference: with a copy, the address returned below would
    // point to a local that is gone after the return.
    for (const ModelRow &row : kRows) {
        // The class name is the key because other columns repeat: both DUO rows have the product
        // key "subsys_57001461", and two rows have the model name "Kelorn". A new row needs a
        // class name of its own, or the earlier row hides it.
        if (className == QLatin1String(row.className))
            return &row;
    }
    // There is no default row, so an empty or misspelt name ends here too, and the caller has to
    // test for null before it reads a trait.
    return nullptr;
}

} // namespace edid
