// Small services of the language library's pictures and of device contexts that dialogs and
// sheets share.
#pragma once

#include "platform/base/String.h"

class CBitmap;
class CDC;

// Loads the state picture that key names ("EXT_TGS", "CFCE0", ...; compared exactly) from the
// language library; any other key loads nothing. Answers whether the picture loaded.
BOOL LoadBitmapByKey(CBitmap& bitmap, const CString& key);
// The language library's id of the picture that key names; 0 for any other key.
UINT BitmapIdOfKey(const CString& key);

// The device width of a length of x metres on the device context; its mapping mode is kept.
int MetresToDevice(CDC* pDC, double x);
