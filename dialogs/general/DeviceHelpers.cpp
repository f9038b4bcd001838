#include "dialogs/general/DeviceHelpers.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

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
    {"EXT_TGS", 377}, {"EXT_TGF", 378}, {"EXT_TGD", 379}, {"EXT_TGN", 380}, {"EXT_TAG", 381},
    {"EXT_TGT", 382}, {"EXT_TGW", 383}, {"EXT_TGO", 384}, {"EXT_TGL", 385}, {"EXT_ALL", 386},
    {"EXT_FRN", 387}, {"EXT_FRS", 388}, {"CTTT1", 389},   {"CTTT", 390},    {"CNNN1", 391},
    {"CNNN0", 392},   {"CNNE1", 393},   {"CNNE0", 394},   {"CNCN1", 395},   {"CNCN0", 396},
    {"CNCE1", 397},   {"CNCE0", 398},   {"CFNN1", 399},   {"CFNN0", 400},   {"CFNE1", 401},
    {"CFNE0", 402},   {"CFCN1", 403},   {"CFCN0", 404},   {"CFCE1", 405},   {"CFCE0", 406},
    {"CACE1", 407},   {"CACE0", 408},
};

// A length in metres in the 0.01-millimetre units of MM_HIMETRIC.
constexpr double kHiMetricPerMetre = 100000.0;

} // namespace

BOOL LoadBitmapByKey(CBitmap& bitmap, const CString& key)
{
    for (const KeyedBitmap& entry : kStateBitmaps)
    {
        if (std::strcmp(entry.key, key.GetString()) == 0)
            return bitmap.LoadBitmap(entry.nBitmapId);
    }
    return FALSE;
}

int MetresToDevice(CDC* pDC, double x)
{
    const int nPreviousMode = pDC->SetMapMode(MM_HIMETRIC);
    SIZE size{static_cast<LONG>(std::lround(x * kHiMetricPerMetre)), 0};
    pDC->LPtoDP(&size);
    pDC->SetMapMode(nPreviousMode);
    return size.cx;
}
