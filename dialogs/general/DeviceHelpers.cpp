/*
 * Resolves picture keys to bitmap ids through a fixed table, and converts metres to device units
 * through the device context's own mapping. The two services share no state.
 */
#include "dialogs/general/DeviceHelpers.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/FileDialogIds.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace
{

struct KeyedBitmap
{
    const char* key;
    UINT nBitmapId;
};

// The file-type buttons of the program's file dialog ("EXT_") and the self-painted check box
// ("C", focus F/N, checked C/N, enabled E/N, then a digit).
constexpr KeyedBitmap kStateBitmaps[] = {
    {"EXT_TGS", IDB_EXT_TGS},   {"EXT_TGF", IDB_EXT_TGF},   {"EXT_TGD", IDB_EXT_TGD},
    {"EXT_TGN", IDB_EXT_TGN},   {"EXT_TAG", IDB_EXT_TAG},   {"EXT_TGT", IDB_EXT_TGT},
    {"EXT_TGW", IDB_EXT_TGW},   {"EXT_TGO", IDB_EXT_TGO},   {"EXT_TGL", IDB_EXT_TGL},
    {"EXT_ALL", IDB_EXT_ALL},   {"EXT_FRN", IDB_EXT_FRN},   {"EXT_FRS", IDB_EXT_FRS},
    {"CTTT1", IDB_CHECK_TTT_1}, {"CTTT", IDB_CHECK_TTT},    {"CNNN1", IDB_CHECK_NNN_1},
    {"CNNN0", IDB_CHECK_NNN},   {"CNNE1", IDB_CHECK_NNE_1}, {"CNNE0", IDB_CHECK_NNE},
    {"CNCN1", IDB_CHECK_NCN_1}, {"CNCN0", IDB_CHECK_NCN},   {"CNCE1", IDB_CHECK_NCE_1},
    {"CNCE0", IDB_CHECK_NCE},   {"CFNN1", IDB_CHECK_FNN_1}, {"CFNN0", IDB_CHECK_FNN},
    {"CFNE1", IDB_CHECK_FNE_1}, {"CFNE0", IDB_CHECK_FNE},   {"CFCN1", IDB_CHECK_FCN_1},
    {"CFCN0", IDB_CHECK_FCN},   {"CFCE1", IDB_CHECK_FCE_1}, {"CFCE0", IDB_CHECK_FCE},
    {"CACE1", IDB_CHECK_ACE_1}, {"CACE0", IDB_CHECK_ACE},
};

// A length in metres in the 0.01-millimetre units of MM_HIMETRIC.
constexpr double kHiMetricPerMetre = 100000.0;

} // namespace

UINT BitmapIdOfKey(const CString& key)
{
    // The whole key must match, case included: "CTTT" and "CTTT1" are separate entries, so a
    // prefix comparison could pick the wrong picture.
    for (const KeyedBitmap& entry : kStateBitmaps)
        if (std::strcmp(entry.key, key.GetString()) == 0)
            return entry.nBitmapId;
    return 0;
}

BOOL LoadBitmapByKey(CBitmap& bitmap, const CString& key)
{
    // Id 0 doubles as "no such key", so an unknown key answers FALSE without touching the bitmap.
    const UINT nBitmapId = BitmapIdOfKey(key);
    return nBitmapId ? bitmap.LoadBitmap(nBitmapId) : FALSE;
}

int MetresToDevice(CDC* pDC, double x)
{
    // The mode belongs to the caller's drawing, so it is remembered here and put back before
    // returning.
    const int nPreviousMode = pDC->SetMapMode(MM_HIMETRIC);
    // Logical units are whole numbers, so the length is rounded first: 0.05 m becomes 5000 units,
    // which LPtoDP then turns into device units.
    SIZE size{static_cast<LONG>(std::lround(x * kHiMetricPerMetre)), 0};
    pDC->LPtoDP(&size);
    pDC->SetMapMode(nPreviousMode);
    return size.cx;
}
