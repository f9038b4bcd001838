// CBitmapButton: an owner-drawn button that shows one of up to four pictures of the language
// library: normal, selected (pressed), focused and disabled.
#pragma once

#include "platform/gdi/Bitmap.h"
#include "platform/ui/Controls.h"

class CBitmapButton : public CButton
{
    DECLARE_DYNAMIC(CBitmapButton)
public:
    CBitmapButton() = default;

    // The pictures by resource id; 0 leaves a picture out. Fails when the normal picture is missing.
    // The button grey (192, 192, 192) of the pictures shows as the system's button face.
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                     UINT nIDBitmapResourceDisabled = 0);
    // Makes the button as large as its normal picture.
    void SizeToContent();

    // Draws the picture of the state: selected, else focused, else disabled, each when loaded,
    // otherwise the normal one.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};
