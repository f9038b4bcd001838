// CWinPicture: a picture on a device. It keeps a device bitmap of the picture in a memory context,
// made on the first drawing, and draws it 1:1 on the screen, stretched into a rectangle, or fitted
// onto a printed page. It gives the picture its message box.
#pragma once

#include "graphics/pictures/Picture.h"
#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

class CWinPicture : public CPicture
{
public:
    CWinPicture() = default;
    ~CWinPicture() override;

    // The picture from the source point at (0, 0) of the screen context; on a printer fitted into
    // 8.26 × 5.84 inches and centred on the printable area.
    void Draw(CDC* pDC, int xSrc, int ySrc);
    // The whole picture stretched into the rectangle.
    void StretchDraw(CDC* pDC, int x, int y, int cx, int cy);
    // Writes the picture's pixels into the bitmap, or without a context into the device bitmap.
    virtual BOOL Convert(CDC* pDC, CBitmap* pBitmap);
    // The flags and answers of the picture's reports (see MeldungsTyp and MeldungsAntwort).
    int MessageBox(LPCTSTR pszText, LPCTSTR pszTitel, UINT nFlags) override;

    // The message-box type of the picture's flags: buttons 0x20 OK/Cancel, 0x40 Retry/Cancel, 0x80
    // Yes/No, 0x100 Yes/No/Cancel (else OK); 0x800 makes the second button of OK/Cancel and
    // Retry/Cancel and the third of Yes/No/Cancel the default, 0x1000 the second of Yes/No and
    // Yes/No/Cancel; the first of 0x01, 0x02, 0x04, 0x08 gives the icon stop, information,
    // question, exclamation; 0x200 task-modal.
    static UINT MeldungsTyp(UINT nFlags);
    // The picture's answer for a button: OK 0x2000, Cancel 0x4000, Retry 0x8000, Yes 0x10000, No
    // 0x20000, any other 0.
    static int MeldungsAntwort(int nKnopf);
    // Where a picture of w × h pixels goes on a printed page of the printable size at the
    // resolution: fitted into 8.26 × 5.84 inches with its aspect kept, centred.
    static CRect DruckRechteck(int w, int h, int nDpiX, int nDpiY, int nSeitenBreite, int nSeitenHoehe);

private:
    // The memory context with the device bitmap of the target's kind, converted when the picture
    // changed; FALSE when there is nothing to draw.
    BOOL Vorbereiten(CDC* pZiel);
    // The picture converted for the context, stretched into the rectangle or, where the device
    // cannot stretch and bEinsZuEins allows it, copied 1:1 centred in it.
    void ZeichneInRechteck(CDC* pDC, const CRect& ziel, BOOL bEinsZuEins);
    void Melde(UINT nText, UINT nTitel);

    CDC m_speicher;
    CBitmap m_bild;
    CBitmap* m_pAltesBild = nullptr;
};
