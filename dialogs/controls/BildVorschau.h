// CBildVorschau: a picture frame of a dialog (a black-frame static) that shows a bitmap of the
// language library stretched over its client area, painted anew whenever the frame is.
#pragma once

#include "platform/ui/Controls.h"

class CBildVorschau : public CStatic
{
public:
    // Shows the bitmap nBitmap (0: none).
    void SetBild(UINT nBitmap);
    UINT GetBild() const { return m_nBitmap; }

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nBitmap = 0;
};
