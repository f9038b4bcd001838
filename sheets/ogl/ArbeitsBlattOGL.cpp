/*
 * Paints one area of the sheet through OpenGL into an off-screen picture and copies that picture
 * into the DC of the window or the printer. OnDraw and OnPrint both lead to ZeichneSzene; the
 * screen keeps its context between frames, while printing makes one for a single picture. Texture
 * names and display lists hold only for the context they were made in, so m_bKontextNeu marks that
 * the screen must load and compile again. The near-plane keys move the front cut and set m_bClip,
 * which leaves the 2D drawing out.
 */
#include "sheets/ogl/ArbeitsBlattOGL.h"

#include "core/ScopedDepth.h"
#include "core/SwallowExceptions.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "graphics/pens/PenTable.h"
#include "model/settings/SettingFunctions.h"
#include "platform/base/File.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Messages.h"
#include "sprache/common/ids/CommandIds.h"

#include <numbers>

IMPLEMENT_DYNAMIC(CArbeitsBlattOGL, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CArbeitsBlattOGL, CArbeitsBlatt)
ON_COMMAND(ID_VIEW_REFRESH, &CArbeitsBlattOGL::OnGrafikErneuern)
END_MESSAGE_MAP()

namespace
{
// The keypad keys of the near plane.
constexpr UINT kTasteMal = 0x6A;
constexpr UINT kTastePlus = 0x6B;
constexpr UINT kTasteMinus = 0x6D;
// The largest side of a printed OpenGL picture, in pixels.
constexpr int kGroessteDruckSeite = 8192;

// The OpenGL draw depth of the process: only its outermost level draws.
int s_nZeichenTiefe = 0;

double Grad(double dRad)
{
    return dRad / std::numbers::pi * 180.0;
}

bool DateiVorhanden(const CString& strDatei)
{
    CFileStatus status;
    return !strDatei.IsEmpty() && CFile::GetStatus(strDatei, status);
}

// The picture put into the context at the rectangle's corner.
void SetzeBild(CDC* pDC, const std::vector<COLORREF>& pixel, int x, int y, int w, int h)
{
    // An empty picture, the sign of a failed rendering, does not pass the size test and leaves the
    // DC untouched.
    if (!pDC || pixel.size() != static_cast<std::size_t>(w) * h)
        return;
    // A COLORREF holds red in its lowest byte, while the 32-bit bitmap wants blue first: RGB(255,
    // 128, 0) becomes the bytes 0, 128, 255, 0. With four bytes a pixel no row needs padding.
    std::vector<BYTE> bgrx(pixel.size() * 4);
    for (std::size_t i = 0; i < pixel.size(); ++i)
    {
        bgrx[4 * i] = GetBValue(pixel[i]);
        bgrx[4 * i + 1] = GetGValue(pixel[i]);
        bgrx[4 * i + 2] = GetRValue(pixel[i]);
    }
    CBitmap bild;
    CDC speicher;
    if (!bild.CreateBitmap(w, h, 1, 32, bgrx.data()) || !speicher.CreateCompatibleDC(pDC))
        return;
    CBitmap* pVorher = speicher.SelectObject(&bild);
    pDC->BitBlt(x, y, w, h, &speicher, 0, 0, SRCCOPY);
    // A bitmap still selected into a DC cannot be deleted, so the former one goes back before both
    // objects are destroyed.
    speicher.SelectObject(pVorher);
}
} // namespace

// The texture set that the drawings bind through while they compile their display list.
class CArbeitsBlattOGL::CTexturBinder final : public CGLTexturen
{
public:
    explicit CTexturBinder(CArbeitsBlattOGL& blatt) : m_Blatt(blatt) {}
    void BindeId(int nId) override { m_Blatt.BindeTextur(nId); }
    void BindeDatei(const CString& strDatei) override { m_Blatt.BindeTexturDatei(strDatei); }
    // The leading :: reaches the free function; without it the method would call itself.
    BOOL DateiVorhanden(const CString& strDatei) const override { return ::DateiVorhanden(strDatei); }

private:
    CArbeitsBlattOGL& m_Blatt;
};

CArbeitsBlattOGL::CArbeitsBlattOGL(int nDruckModus)
    : CArbeitsBlatt(nDruckModus), m_pTexturen(new COGL_Texturen),
      m_pBinder(std::make_unique<CTexturBinder>(*this))
{
}

CArbeitsBlattOGL::~CArbeitsBlattOGL()
{
    GibKontextFrei();
}

CGLTexturen* CArbeitsBlattOGL::GetTexturen() const
{
    return m_pBinder.get();
}

int CArbeitsBlattOGL::GetZeichenTiefe()
{
    return s_nZeichenTiefe;
}

BOOL CArbeitsBlattOGL::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CArbeitsBlatt::PreCreateWindow(cs);
}

unsigned CArbeitsBlattOGL::GetTexturName(int nSlot) const
{
    return nSlot >= 0 && nSlot < kSlots ? m_TexturNamen[static_cast<std::size_t>(nSlot)] : 0;
}

CArbeitsBereich* CArbeitsBlattOGL::GetGLBereich() const
{
    // The loop does not stop at the first hit: with the modes 0, 1, 1 the third area wins.
    // Visibility is not looked at here, so OnDraw and OnPrint test it themselves.
    CArbeitsBereich* pGL = nullptr;
    for (int k = 0; k < GetBereichAnzahl(); ++k)
        if (GetBereich(k)->GetOpenGL())
            pGL = GetBereich(k);
    return pGL;
}

// ---- textures

void CArbeitsBlattOGL::LadeTexturen()
{
    // Emptying the table also forgets textures loaded by file name; BindeTexturDatei loads those
    // again when a drawing next asks for them. The names are generated for all slots before a
    // picture is read, because LadeTextur binds the name of its slot.
    m_pTexturen->Leeren();
    m_TexturNamen.fill(0);
    CGLAusgabe::Get().GenTextures(kSlots, m_TexturNamen.data());
    for (int n = 0; n < kStifte; ++n)
    {
        const CString strPfad = CStiftTabelle::Get().GetStiftDaten(n).Texturpfad;
        LadeTextur(strPfad, static_cast<unsigned short>(n));
    }
}

CString CArbeitsBlattOGL::KopfTexturName(const CString& strDatei)
{
    if (strDatei.GetLength() <= 4)
        return CString();
    // The cut assumes a dot and a three-letter extension: "holz.bmp" gives "holz_kopf.bmp".
    const CString strKopf = strDatei.Left(strDatei.GetLength() - 4) + "_kopf.bmp";
    return DateiVorhanden(strKopf) ? strKopf : strDatei;
}

bool CArbeitsBlattOGL::LadeTextur(const CString& strDatei, unsigned short n)
{
    // The slots from 500 on are kept for the end-grain partners: a picture in slot 3 has its
    // partner in 503, and a number of 500 or more is refused.
    if (n >= COGL_Texturen::kKopfVersatz)
        return false;
    // A missing or damaged picture leaves its slot empty; the face is then drawn without one.
    auto lade = [&](const CString& strName, int nSlot)
    {
        SGLTexturBild bild;
        CString fehler;
        if (!LeseTexturBild(strName, bild, fehler))
            return false;
        CGLAusgabe& ausgabe = CGLAusgabe::Get();
        ausgabe.BindTexture(GetTexturName(nSlot));
        ausgabe.TexturBild(bild.nBreite, bild.nHoehe, bild.rgb.data());
        m_pTexturen->Setze(nSlot, GetTexturName(nSlot), strName);
        return true;
    };
    const bool bGeladen = lade(strDatei, n);
    const CString strKopf = KopfTexturName(strDatei);
    if (!strKopf.IsEmpty())
        lade(strKopf, n + COGL_Texturen::kKopfVersatz);
    return bGeladen;
}

void CArbeitsBlattOGL::BindeTextur(int nSlot)
{
    // The cast turns a negative slot into a large number, -1 into 65535, for which GetTexturName
    // gives 0.
    CGLAusgabe::Get().BindTexture(GetTexturName(static_cast<unsigned short>(nSlot)));
}

void CArbeitsBlattOGL::BindeTexturDatei(const CString& strDatei)
{
    if (const unsigned nName = m_pTexturen->Suche(strDatei))
    {
        CGLAusgabe::Get().BindTexture(nName);
        return;
    }
    const int n = m_pTexturen->NeueNummer();
    LadeTextur(strDatei, static_cast<unsigned short>(n));
    CGLAusgabe::Get().BindTexture(GetTexturName(n));
}

void CArbeitsBlattOGL::OnGrafikErneuern()
{
    m_bKontextNeu = true;
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

// ---- contexts

bool CArbeitsBlattOGL::CreateContext(int nBreite, int nHoehe)
{
    // An unchanged size keeps the context with its textures and list; a new context starts empty,
    // which is why m_bKontextNeu is set below.
    if (m_pBildschirm && m_pBildschirm->GetBreite() == nBreite && m_pBildschirm->GetHoehe() == nHoehe)
        return true;
    m_pBildschirm.reset();
    CString fehler;
    m_pBildschirm = CGLBildpuffer::Erzeuge(nBreite, nHoehe, fehler);
    if (!m_pBildschirm)
    {
        if (!m_bFehlerGemeldet)
            AfxMessageBox(fehler, MB_OK);
        m_bFehlerGemeldet = true;
        return false;
    }
    m_bKontextNeu = true;
    return true;
}

void CArbeitsBlattOGL::GibKontextFrei()
{
    m_pDruckKontext.reset();
    m_pBildschirm.reset();
}

int CArbeitsBlattOGL::DOnDestroy()
{
    GibKontextFrei();
    return 0;
}

// ---- the frame

void CArbeitsBlattOGL::SetupGLState()
{
    CGLAusgabe::Get().SetzeZustand();
}

void CArbeitsBlattOGL::SetupLighting()
{
    CGLAusgabe::Get().SetzeLicht();
}

void CArbeitsBlattOGL::SetupClearColor(CDC*)
{
    CGLAusgabe::Get().Loesche(1.0F, 1.0F, 1.0F, 1.0F);
}

void CArbeitsBlattOGL::VerwerfeListe(CArbeitsBereich& bereich)
{
    if (CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung())
        pZeichnung->LoescheGLListe();
}

void CArbeitsBlattOGL::ZeichneSzene(CArbeitsBereich& bereich, const CRect& viewport, CDC* pDC, double dNah,
                                    bool bBildschirm)
{
    CGLAusgabe& ausgabe = CGLAusgabe::Get();
    ausgabe.Viewport(viewport.left, viewport.top, viewport.Width(), viewport.Height());
    SetupGLState();
    SetupLighting();
    SetupClearColor(pDC);
    ausgabe.Einheitsmatrix();
    CArbeitsZeichnung* pZeichnung = bereich.GetZeichnung();
    if (pZeichnung)
        pZeichnung->BuildGLListe(&bereich);
    // The corners of the picture, device to sheet to drawing; the device's y runs downwards.
    CDC* pGeraet = bBildschirm ? nullptr : pDC;
    // The bottom left and top right corners of the viewport, in drawing units, become the limits
    // of the projection. The picture so covers the same part of the drawing as the 2D sheet, whose
    // lines can be drawn over it.
    const CPunkt2D p1 = bereich.BlattZuWelt(GeraetZuBlatt(pGeraet, POINT{viewport.left, viewport.bottom}));
    const CPunkt2D p2 = bereich.BlattZuWelt(GeraetZuBlatt(pGeraet, POINT{viewport.right, viewport.top}));
    ausgabe.Projektion(p1.x, p2.x, p1.y, p2.y, dNah, kFern);
    // The area's angles are in radians and are handed on in degrees: a quarter turn of pi/2 comes
    // out as 90.
    ausgabe.Drehung(Grad(bereich.GetAnsichtWinkel(3)), Grad(bereich.GetAnsichtWinkel(1)));
    if (bBildschirm)
        PreScene();
    if (pZeichnung)
        pZeichnung->DrawGLListe(&bereich);
    ausgabe.Beende();
}

std::vector<COLORREF> CArbeitsBlattOGL::RenderBild(CArbeitsBereich& bereich, CDC* pDC, const CRect& rechteck,
                                                   double dNah)
{
    CString fehler;
    // While this pointer is set OnDraw returns at once, so a paint arriving during printing does
    // not render into the print context.
    m_pDruckKontext = CGLBildpuffer::Erzeuge(rechteck.Width(), rechteck.Height(), fehler);
    std::vector<COLORREF> pixel;
    if (m_pDruckKontext && m_pDruckKontext->MachAktuell())
    {
        // Lists and textures belong to a context: both are made anew for this one, and the screen's
        // context takes them anew afterwards.
        LadeTexturen();
        VerwerfeListe(bereich);
        // Printing must not throw: a picture that cannot be drawn prints empty and the context is released.
        SwallowExceptions(
            [&]
            {
                ZeichneSzene(bereich, CRect(0, 0, rechteck.Width(), rechteck.Height()), pDC, dNah,
                             pDC == nullptr);
                pixel = m_pDruckKontext->LesePixel();
            });
        // The list compiled above belongs to the print context, so it is dropped while that
        // context still exists.
        VerwerfeListe(bereich);
        m_bKontextNeu = true;
    }
    m_pDruckKontext.reset();
    m_bZoomFest = 0;
    m_bNeuAufbau = 0;
    return pixel;
}

void CArbeitsBlattOGL::OnDraw(CDC* pDC)
{
    if (m_pDruckKontext)
        return;
    {
        // The counter is shared by all sheets of this kind: a paint that starts within another one
        // finds depth 2 and skips the OpenGL part. The block ends before the 2D drawing, so the
        // depth is back to its former value by then.
        const CScopedDepth tiefe(s_nZeichenTiefe);
        CArbeitsBereich* pBereich = GetGLBereich();
        if (pBereich && IsSichtbar(*pBereich) && s_nZeichenTiefe == 1)
            ZeichneBildschirm(*pBereich, pDC);
    }
    if (!m_bClip)
        CArbeitsBlatt::OnDraw(pDC);
}

void CArbeitsBlattOGL::ZeichneBildschirm(CArbeitsBereich& bereich, CDC* pDC)
{
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(client);
    if (client.IsRectEmpty())
        return;
    // Painting must not throw: the window keeps its former picture.
    SwallowExceptions(
        [&]
        {
            if (!CreateContext(client.Width(), client.Height()) || !m_pBildschirm->MachAktuell())
                return;
            if (m_bKontextNeu)
            {
                LadeTexturen();
                VerwerfeListe(bereich);
                // Cleared only after both steps, so an exception while loading leaves the flag set
                // and the next paint tries again.
                m_bKontextNeu = false;
            }
            ZeichneSzene(bereich, client, pDC, m_dNah, true);
            SetzeBild(pDC, m_pBildschirm->LesePixel(), 0, 0, client.Width(), client.Height());
            m_bZoomFest = 0;
            m_bNeuAufbau = 0;
        });
}

// ---- printing

void CArbeitsBlattOGL::RenderToDC(CArbeitsBereich& bereich, CDC* pDC)
{
    if (!IsSichtbar(bereich) || !pDC)
        return;
    const CRect2D druck = GetDruckRechteck(pDC);
    // Each side is capped by itself: a page of 10000 by 6000 pixels gives a picture of 8192 by
    // 6000, put unscaled at the corner. A size below one pixel truncates to 0 and prints nothing.
    const int w = std::min(kGroessteDruckSeite, static_cast<int>(druck.GetBreite()));
    const int h = std::min(kGroessteDruckSeite, static_cast<int>(druck.GetHoehe()));
    if (w <= 0 || h <= 0)
        return;
    const CRect rechteck(0, 0, w, h);
    const std::vector<COLORREF> pixel = RenderBild(bereich, pDC, rechteck, kNahDruck);
    SetzeBild(pDC, pixel, 0, 0, w, h);
}

void CArbeitsBlattOGL::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CArbeitsBereich* pBereich = GetGLBereich();
    if (pBereich && IsSichtbar(*pBereich))
    {
        m_bDruckt = 1;
        RenderToDC(*pBereich, pDC);
        m_bDruckt = 0;
    }
    // Without the setting, or after a move of the near plane, the OpenGL picture is the whole
    // print. The window is then told to repaint, which also rebuilds textures and a list that
    // printing discarded.
    if (!m_bClip && GetSettingInt(kSettingMitLinien) != 0)
        CArbeitsBlatt::OnPrint(pDC, pInfo);
    else if (GetSafeHwnd())
        Invalidate(TRUE);
}

// ---- keys and tools

int CArbeitsBlattOGL::NahEbenenTaste(UINT nChar, bool bShift)
{
    if (!bShift)
        return 0;
    switch (nChar)
    {
    // From -20 one "+" gives -19.5 and one "-" gives -20.5. Both set m_bClip, which keeps the 2D
    // drawing away from screen and print; going back to -20 with the opposite key does not clear
    // it, only "*" does.
    case kTasteMal:
        m_dNah = kNahStandard;
        m_bClip.m_Value = 0;
        break;
    case kTastePlus:
        m_dNah += kNahSchritt;
        m_bClip.m_Value = 1;
        break;
    case kTasteMinus:
        m_dNah -= kNahSchritt;
        m_bClip.m_Value = 1;
        break;
    default:
        return 0;
    }
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
    return 1;
}

int CArbeitsBlattOGL::DOnKeyDown(UINT nChar, UINT, UINT)
{
    return NahEbenenTaste(nChar, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
}

void CArbeitsBlattOGL::TCB_OnEnd(const CWZBase& tool)
{
    CArbeitsBlatt::TCB_OnEnd(tool);
}
