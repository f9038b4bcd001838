/*
 * Lays out, measures, draws and picks a text object that hangs at an anchor with an angle and
 * alignment bits. Painting, picking and the prepared picture share one path: SelectFont builds the
 * font, GetZeilen splits the text, Block places the corners in device pixels around the anchor,
 * and SchreibeZeilen writes the lines. The order matters, because Block and SchreibeZeilen measure
 * with the font selected in the context. The current font is a member that const methods build and
 * drop, so whoever built it releases it. The extent and frame methods work in drawing units and
 * turn the box themselves. After CreateBltMem, Paint copies a ready bitmap on contexts that
 * support it.
 */
#include "graphics/objects/GOText.h"

#include "core/GraphObjArray.h"
#include "core/GraphObjDaten.h"
#include "geometry/Abbildung.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/pens/FontTable.h"
#include "graphics/pens/Logfont.h"
#include "graphics/pens/SchriftArt.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// An inch is 25.4 mm, counted here in hundredths of a millimetre.
constexpr long kHimetricJeZoll = 2540;

// Truncates toward zero, so -Ganz(x) equals Ganz(-x) and shifts to the left and to the right cut
// off the same amount.
int Ganz(double d)
{
    return static_cast<int>(d);
}

constexpr COLORREF kFensterFarbe = RGB(255, 255, 255);

// The reference point of a text on a segment: by the horizontal bit, else the origin.
CPunkt PunktAufStrecke(const CPunkt& p1, const CPunkt& p2, DWORD dwFlags)
{
    if (dwFlags & TextFlags::kLinks)
        return p1;
    if (dwFlags & TextFlags::kMitteH)
        return CPunkt((p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2);
    if (dwFlags & TextFlags::kRechts)
        return p2;
    return CPunkt(0.0, 0.0, 0.0);
}

// The angle in the area's drawing coordinates from the point to the point plus the direction.
double RichtungImBereich(const CZeichenBereich* pBereich, const CPunkt& punkt, const CPunkt& richtung)
{
    // Without an area there is nothing to project with, and the text stays at angle 0.
    if (!pBereich)
        return 0.0;
    const CPunkt ziel(punkt.x + richtung.x, punkt.y + richtung.y, punkt.z + richtung.z);
    CPunkt2D a, b;
    pBereich->Projiziere(a, &punkt);
    pBereich->Projiziere(b, &ziel);
    return b.GetRichtungZu(a);
}

// A device context of the screen for measuring when the caller has none.
struct SMessKontext
{
    // The context lives in this struct, so a pointer from Get(nullptr) is good only as long as the
    // struct; users keep it as a local for the whole measurement.
    CDC dc;
    CDC* Get(CDC* pDC)
    {
        if (pDC)
            return pDC;
        dc.CreateCompatibleDC(nullptr);
        return &dc;
    }
};
} // namespace

// With several bits set the first of left, middle, right wins; 0 means that none is set.
DWORD TextFlags::Horizontal(DWORD dwFlags)
{
    for (DWORD dwBit : {kLinks, kMitteH, kRechts})
        if (dwFlags & dwBit)
            return dwBit;
    return 0;
}

DWORD TextFlags::Vertikal(DWORD dwFlags)
{
    for (DWORD dwBit : {kOben, kMitteV, kUnten})
        if (dwFlags & dwBit)
            return dwBit;
    return 0;
}

CPunkt2D STextBlock::Min() const
{
    // Under an angle any of the four corners can be the outermost, so all of them are compared.
    return CPunkt2D(std::min({O.x, R.x, B.x, B2.x}), std::min({O.y, R.y, B.y, B2.y}));
}

CPunkt2D STextBlock::Max() const
{
    return CPunkt2D(std::max({O.x, R.x, B.x, B2.x}), std::max({O.y, R.y, B.y, B2.y}));
}

BOOL STextBlock::Enthaelt(double x, double y) const
{
    // Inside a convex quadrilateral: the point lies on the same side of all four edges.
    const CPunkt2D ecken[] = {O, R, B2, B};
    int nPositiv = 0, nNegativ = 0;
    for (int i = 0; i < 4; ++i)
    {
        const CPunkt2D& a = ecken[i];
        const CPunkt2D& b = ecken[(i + 1) % 4];
        const double dKreuz = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        nPositiv += dKreuz > 0;
        nNegativ += dKreuz < 0;
    }
    // A zero cross product counts for neither side, so a point on an edge is inside. Accepting
    // either sign makes the result independent of whether the corners run clockwise or not, which
    // a mapping with a flipped y axis changes.
    return nPositiv == 0 || nNegativ == 0;
}

// P is the anchor, W and H the extent of the longest line, L the line distance and n the number of
// lines; y grows downwards. Vertical alignment places the first line, not the whole block. With
// angle 0, W = 100, H = 20, L = 24, n = 2, centred and bottom, O is P + (-50, -20), so the first
// line ends at the anchor's height and the second hangs below it; B is O + (0, 48).
STextBlock BerechneTextBlock(const CPunkt2D& P, double dTheta, int W, int H, int L, int n, DWORD dwFlags)
{
    const double c = std::cos(dTheta), s = std::sin(dTheta);
    STextBlock block;
    block.O = P;
    if (!(dwFlags & TextFlags::kLinks))
    {
        if (dwFlags & TextFlags::kMitteH)
            block.O += CPunkt2D(-Ganz(W * c / 2), Ganz(W * s / 2));
        else if (dwFlags & TextFlags::kRechts)
            block.O += CPunkt2D(-Ganz(W * c), Ganz(W * s));
    }
    if (!(dwFlags & TextFlags::kOben))
    {
        if (dwFlags & TextFlags::kMitteV)
            block.O += CPunkt2D(-Ganz(H * s / 2), -Ganz(H * c / 2));
        else if (dwFlags & TextFlags::kUnten)
            block.O += CPunkt2D(-Ganz(H * s), -Ganz(H * c));
    }
    // The minus sign turns a counter-clockwise angle into device coordinates, where y points down.
    const CPunkt2D laengs(Ganz(W * c), -Ganz(W * s));
    block.R = block.O + laengs;
    block.ErsteUntenR = block.R + CPunkt2D(Ganz(H * s), Ganz(H * c));
    block.ErsteUntenL = block.ErsteUntenR - laengs;
    const CPunkt2D quer(Ganz(n * L * s), Ganz(n * L * c));
    block.B = block.O + quer;
    block.B2 = block.R + quer;
    return block;
}

// Rounds to the nearest pixel instead of truncating: 500 at 96 dpi is 18.9 and gives 19.
int HimetricZuPixel(long nHimetric, int nDpi)
{
    return static_cast<int>(std::lround(static_cast<double>(nHimetric) * nDpi / kHimetricJeZoll));
}

long PixelZuHimetric(int nPixel, int nDpi)
{
    // A resolution of 0 or less gives 0 instead of a division by zero. Because both directions
    // round, a round trip need not return the start value: 19 pixels at 96 dpi give 503, not 500.
    return nDpi > 0 ? std::lround(static_cast<double>(nPixel) * kHimetricJeZoll / nDpi) : 0;
}

// Maps the anchor alone; angle and text size are not touched here.
void CGOTextBase::Transformiere(const CAbbildung& abbildung)
{
    m_Position.Abbilden(abbildung);
}

CGOText::CGOText(DWORD dwFlags) : m_dwFlags(dwFlags), m_nSchriftStift(1)
{
    m_Hoehenkote.m_Status = CBasisWert::kSet;
}

CGOText::CGOText(const CZeichenBereich* pBereich, int nArt, CGraphObj* pOwner, const CString& text,
                 const CPunkt& position, double dWinkel, int nSchriftStift, DWORD dwFlags, int nPositionsArt)
    : CGOTextBase(text, position), m_dwFlags(dwFlags), m_nSchriftStift(static_cast<short>(nSchriftStift))
{
    SetOwner(pOwner);
    Initialisiere(pBereich, nArt, dWinkel, nPositionsArt);
}

CGOText::CGOText(const CZeichenBereich* pBereich, int nArt, WORD wStift, WORD wLayer, const CString& text,
                 const CPunkt& position, double dWinkel, int nSchriftStift, DWORD dwFlags, int nPositionsArt)
    : CGOTextBase(text, position), m_dwFlags(dwFlags), m_nSchriftStift(static_cast<short>(nSchriftStift))
{
    SetStift(wStift);
    SetLayer(wLayer);
    Initialisiere(pBereich, nArt, dWinkel, nPositionsArt);
}

// The delegated constructor enters kEigeneFarbe as pen and kSchriftStiftLogfont as font pen; the
// colour and the logical font belonging to these two markers are filled in afterwards.
CGOText::CGOText(const CZeichenBereich* pBereich, int nArt, COLORREF farbe, WORD wLayer,
                 const CLogfont& logfont, const CString& text, const CPunkt& position, double dWinkel,
                 DWORD dwFlags, int nPositionsArt)
    : CGOText(pBereich, nArt, CGraphObjDaten::kEigeneFarbe, wLayer, text, position, dWinkel,
              kSchriftStiftLogfont, dwFlags, nPositionsArt)
{
    GetGraphObjDaten()->m_Farbe = farbe;
    SetLogfont(logfont);
}

CGOText::CGOText(const CZeichenBereich* pBereich, int nArt, WORD wStift, WORD wLayer, const CString& text,
                 const CPunkt& p1, const CPunkt& p2, double dWinkel, int nSchriftStift, DWORD dwFlags,
                 int nPositionsArt)
    : CGOText(pBereich, nArt, wStift, wLayer, text, PunktAufStrecke(p1, p2, dwFlags), dWinkel, nSchriftStift,
              dwFlags, nPositionsArt)
{
}

// The angle comes from projecting the point and the point plus the direction as model points, so
// the position kind is fixed to 0 to match.
CGOText::CGOText(const CZeichenBereich* pBereich, const CString& text, int nArt, CGraphObj* pOwner,
                 const CPunkt& punkt, const CPunkt& richtung, int nSchriftStift, DWORD dwFlags)
    : CGOText(pBereich, nArt, pOwner, text, punkt, RichtungImBereich(pBereich, punkt, richtung),
              nSchriftStift, dwFlags, 0)
{
}

CGOText::CGOText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel,
                 int nSchriftStift, DWORD dwFlags)
    : CGOText(nullptr, 0, pOwner, text, position, dWinkel, nSchriftStift, dwFlags, 0)
{
}

CGOText::~CGOText() = default;

void CGOText::Initialisiere(const CZeichenBereich* pBereich, int nArt, double dWinkel, int nPositionsArt)
{
    GetGraphObjDaten()->m_Tag = nArt;
    if (pBereich)
        pBereich->GibBereichsID(*this);
    // The base class already holds the position; the call passes it back in to set its kind and
    // the angle along with it.
    SetPosition(m_Position, dWinkel, nPositionsArt);
    m_Hoehenkote.m_Status = CBasisWert::kSet;
}

void CGOText::SetPosition(const CPunkt& position, double dWinkel, int nPositionsArt)
{
    m_Position = position;
    // Kind 1 is a point in drawing coordinates, 2 a point on the sheet; every other value is
    // stored as 0, a model point.
    GetGraphObjDaten()->m_KoordinatenArt = nPositionsArt == 1 || nPositionsArt == 2 ? nPositionsArt : 0;
    SetWinkel(dWinkel);
}

int CGOText::GetPositionsArt() const
{
    const int nArt = GetGraphObjDaten()->m_KoordinatenArt;
    return nArt == 1 || nArt == 2 ? nArt : 0;
}

void CGOText::SetWinkel(double dWinkel)
{
    m_dWinkel = NormalizeAngle(dWinkel);
}

// Every mode other than OPAQUE clears the bit and so means transparent.
void CGOText::SetBkMode(int nModus)
{
    if (nModus == OPAQUE)
        m_dwFlags |= TextFlags::kDeckend;
    else
        m_dwFlags &= ~TextFlags::kDeckend;
}

void CGOText::SetLesbarkeit(int nModus)
{
    // A current font keeps the turn it decided when it was built.
    m_nLesbarkeit = nModus;
}

void CGOText::SetLogfont(const CLogfont& logfont)
{
    // The object holds its own copy, so later changes to the caller's font do not reach it.
    m_pLogfont = new CLogfont(logfont);
}

void CGOText::SetzeLogfont(const CLogfont* pLogfont)
{
    // Null removes the logical font; GetSchriftHoehe then answers from the current font.
    m_pLogfont = pLogfont ? new CLogfont(*pLogfont) : nullptr;
}

void CGOText::SetHoehenGrenzen(UINT nHimetric)
{
    // 0 means freezing the present height. If there is neither a logical nor a current font this
    // stays 0, which leaves the text without a fixed height and without limits.
    if (nHimetric == 0)
        nHimetric = static_cast<UINT>(std::max(0, GetSchriftHoehe()));
    m_nMinHoehe = m_nMaxHoehe = m_nFesteHoehe = nHimetric;
}

// The two heights may come in either order, and pDC must not be null. At 96 dpi 20 and 10 pixels
// become 529 and 265, stored as maximum 529 and minimum 265 with no fixed height; equal results
// fix the height.
void CGOText::SetHoehenGrenzen(CDC* pDC, WORD wPixel1, WORD wPixel2)
{
    const UINT n1 = static_cast<UINT>(PixelZuHimetric(wPixel1, pDC->GetDeviceCaps(LOGPIXELSX)));
    const UINT n2 = static_cast<UINT>(PixelZuHimetric(wPixel2, pDC->GetDeviceCaps(LOGPIXELSY)));
    m_nMinHoehe = std::min(n1, n2);
    m_nMaxHoehe = std::max(n1, n2);
    m_nFesteHoehe = n1 == n2 ? n1 : 0;
}

void CGOText::SetStandardHoehenGrenzen()
{
    m_nMinHoehe = kStandardMinimum;
    m_nMaxHoehe = kStandardMaximum;
    // A fixed height takes precedence over the limits in GetSchriftHoehePixel, so it has to be
    // cleared for them to count.
    m_nFesteHoehe = 0;
}

int CGOText::GetSchriftHoehe() const
{
    if (m_pLogfont)
    {
        SMessKontext mess;
        // Windows uses a negative lfHeight for a character height, hence the absolute value: -16
        // at 96 dpi gives 423.
        return static_cast<int>(
            PixelZuHimetric(std::abs(static_cast<int>(m_pLogfont->GetLogFont()->lfHeight)),
                            mess.Get(nullptr)->GetDeviceCaps(LOGPIXELSY)));
    }
    return m_pSchrift ? m_pSchrift->GetGroesse() : 0;
}

void CGOText::SetHoehenkote(int nKote, int nSeite, int nTyp)
{
    m_Hoehenkote.m_Value = nKote != 0;
    m_KotenSeite.m_Value = nSeite;
    m_KotenTyp.m_Value = nTyp;
}

// Besides the values this marks all three as set, which SetHoehenkote leaves as it is.
void CGOText::SetHoehenkoteGelesen(int nKote, int nSeite, int nTyp)
{
    SetHoehenkote(nKote, nSeite, nTyp);
    for (Int* pWert : {&m_Hoehenkote, &m_KotenSeite, &m_KotenTyp})
        pWert->m_Status = CBasisWert::kSet;
}

double CGOText::GetStiftHoeheAufBlatt() const
{
    // The table keeps millimetres; the text takes them truncated to whole hundredths.
    const int nHundertstel = static_cast<int>(CFontTable::Get().GetFontInfo(m_nSchriftStift).m_dSize * 100.0);
    // Hundredths of a millimetre to metres: 2.567 mm is cut to 256 and gives 0.00256.
    return nHundertstel * 0.00001;
}

double CGOText::GetStiftHoehe(const CZeichenBereich* pBereich) const
{
    return pBereich->BlattZuWeltLaenge(GetStiftHoeheAufBlatt());
}

// The first rule that applies decides: paper height, then fixed height, then the font pen's height
// held within the limits. The first and the last follow the drawing's scale, the fixed height
// depends on the device resolution alone.
int CGOText::GetSchriftHoehePixel(const CZeichenBereich* pBereich, CDC* pDC) const
{
    const int nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    if (m_dPapierHoehe != 0.0)
        return Ganz(pBereich->GetPixelLaenge(pDC, pBereich->BlattZuWeltLaenge(m_dPapierHoehe)));
    if (m_nFesteHoehe != 0)
        return HimetricZuPixel(m_nFesteHoehe, nDpiY);
    const int nStiftPixel = Ganz(pBereich->GetPixelLaenge(pDC, GetStiftHoehe(pBereich)));
    // The limits count only if both are set. At 96 dpi a pen height of 5 pixels is 132 hundredths
    // of a millimetre; with a minimum of 200 the text gets 8 pixels.
    if (m_nMinHoehe != 0 && m_nMaxHoehe != 0)
    {
        const long nHimetric = PixelZuHimetric(nStiftPixel, nDpiY);
        if (nHimetric < static_cast<long>(m_nMinHoehe))
            return HimetricZuPixel(m_nMinHoehe, nDpiY);
        if (nHimetric > static_cast<long>(m_nMaxHoehe))
            return HimetricZuPixel(m_nMaxHoehe, nDpiY);
    }
    return nStiftPixel;
}

// TRUE means that this call built the font and the caller has to release it. An existing font is
// kept and is not selected into pDC here, so it must already belong to the context in use.
BOOL CGOText::SelectFont(const CZeichenBereich* pBereich, CDC* pDC, BOOL bErzeugen) const
{
    if (!bErzeugen || m_pSchrift)
        return FALSE;
    // The clamp comes before the cast, as a larger number would wrap around in a WORD: 70000 would
    // become 4464.
    const WORD wHoehe = static_cast<WORD>(std::clamp(GetSchriftHoehePixel(pBereich, pDC), 0, 0xFFFF));
    // The logical font takes part only with a paper height.
    if (m_dPapierHoehe != 0.0 && m_pLogfont)
        m_pSchrift = std::make_unique<CSchriftArt>(m_pLogfont, wHoehe, &m_dWinkel, pBereich, m_nLesbarkeit);
    else
        m_pSchrift =
            std::make_unique<CSchriftArt>(m_nSchriftStift, wHoehe, &m_dWinkel, pBereich, m_nLesbarkeit);
    m_pSchrift->Select(pDC);
    return TRUE;
}

// As SelectFont, with the same meaning of the result, but the pixel height is given, so neither
// the limits nor the paper height nor the logical font take part.
BOOL CGOText::SelectFontHoehe(CDC* pDC, int nPixel, BOOL bErzeugen) const
{
    if (!bErzeugen || m_pSchrift)
        return FALSE;
    m_pSchrift =
        std::make_unique<CSchriftArt>(m_nSchriftStift, static_cast<WORD>(std::clamp(nPixel, 0, 0xFFFF)),
                                      &m_dWinkel, nullptr, m_nLesbarkeit);
    m_pSchrift->Select(pDC);
    return TRUE;
}

void CGOText::ReleaseFont() const
{
    m_pSchrift.reset();
}

double CGOText::ZeilenHoehe() const
{
    // The 10 is a stand-by without a current font; for real line distances the font has to be
    // built first.
    return m_pSchrift ? m_pSchrift->GetHoehe() : 10;
}

// Returns at least one line, so the index of the longest is valid even for an empty text. Longest
// means most characters, not most pixels, and the first of equals wins.
int CGOText::GetZeilen(std::vector<CString>& zeilen, int* pLaengste) const
{
    zeilen.clear();
    const int nLaenge = m_Text.GetLength();
    int nAnfang = 0;
    // The loop runs one past the last character so that the final line is closed without a
    // trailing break.
    for (int i = 0; i <= nLaenge; ++i)
    {
        if (i < nLaenge && m_Text[i] != '\r' && m_Text[i] != '\n')
            continue;
        // Empty pieces are dropped: this keeps \r\n from counting twice, and it also removes blank
        // lines, so "A\r\n\r\nB" gives two lines.
        if (i > nAnfang)
            zeilen.push_back(m_Text.Mid(nAnfang, i - nAnfang));
        nAnfang = i + 1;
    }
    if (zeilen.empty())
        zeilen.push_back(m_Text);
    int nLaengste = 0;
    for (int i = 1; i < static_cast<int>(zeilen.size()); ++i)
        if (zeilen[i].GetLength() > zeilen[nLaengste].GetLength())
            nLaengste = i;
    if (pLaengste)
        *pLaengste = nLaengste;
    return static_cast<int>(zeilen.size());
}

BOOL CGOText::IstUnsichtbarerAltText() const
{
    return GetGraphObjDaten()->m_Tag == kArtUnsichtbar;
}

double CGOText::GetTheta(const CZeichenBereich* pBereich) const
{
    // On an upright layout part-sheet the text turns by exactly a quarter.
    return m_dWinkel + (pBereich->IstAufHochkantTeilblatt() ? kPi / 2 : 0.0);
}

// Brings every position kind to a model point, since ModellZuGeraet starts from one: a sheet point
// goes to drawing coordinates first and is then projected back, a drawing point is just projected
// back.
CPunkt CGOText::GetModellPunkt(const CZeichenBereich* pBereich) const
{
    const CPunkt2D eben(m_Position.x, m_Position.y);
    switch (GetPositionsArt())
    {
    case 1:
        return pBereich->RueckProjektion(eben, 0.0);
    case 2:
        return pBereich->RueckProjektion(pBereich->BlattZuWelt(eben), 0.0);
    default:
        return m_Position;
    }
}

CPunkt2D CGOText::GetWeltPunkt(const CZeichenBereich* pBereich) const
{
    const CPunkt2D eben(m_Position.x, m_Position.y);
    switch (GetPositionsArt())
    {
    case 1:
        return eben;
    case 2:
        return pBereich->BlattZuWelt(eben);
    default:
    {
        CPunkt2D welt;
        return pBereich->Projiziere(welt, &m_Position);
    }
    }
}

CPunkt2D CGOText::GetBlattPunkt(const CZeichenBereich* pBereich) const
{
    // A sheet position is already the answer, which spares the way through drawing coordinates and
    // its rounding.
    if (GetPositionsArt() == 2)
        return CPunkt2D(m_Position.x, m_Position.y);
    return pBereich->WeltZuBlatt(GetWeltPunkt(pBereich));
}

// The text's font must be current and selected in pDC, because both the extent and the line
// distance come from it. nLaengste must be a valid index, as GetZeilen delivers it.
STextBlock CGOText::Block(const CZeichenBereich* pBereich, CDC* pDC, const std::vector<CString>& zeilen,
                          int nLaengste) const
{
    const POINT p = pBereich->ModellZuGeraet(GetModellPunkt(pBereich));
    const CSize groesse = pDC->GetTextExtent(zeilen[nLaengste]);
    return BerechneTextBlock(CPunkt2D(p.x, p.y), GetTheta(pBereich), groesse.cx, groesse.cy,
                             static_cast<int>(ZeilenHoehe()), static_cast<int>(zeilen.size()), m_dwFlags);
}

WORD CGOText::SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray)
{
    if (!pBereich || !pBereich->IstFuer(*this))
        return 0;
    const CGraphObjDaten* pDaten = GetGraphObjDaten();
    // m_Position is handed over untransformed, so its kind has to go with it. The new text gets
    // just these constructor values; height limits, paper height, logical font and elevation mark
    // are not carried over.
    pArray->Add(new CGOText(pBereich, pDaten->m_Tag, GetStift(), GetLayer(), m_Text, m_Position, m_dWinkel,
                            m_nSchriftStift, m_dwFlags, GetPositionsArt()));
    return 1;
}

namespace
{
// The elevation-mark symbol beside the first line: the underline moved off the line, a leader to
// the triangle, the triangle (filled row by row for type 1).
void ZeichneHoehenkote(CDC* pDC, const STextBlock& block, int h, BOOL bLinks, BOOL bGefuellt)
{
    const int nBreite = Ganz(block.ErsteUntenR.x - block.ErsteUntenL.x);
    // The line moves 0.35 h right for a mark on the left; for one on the right it moves left by
    // its own width plus 0.35 h. Either way the triangle's tip comes down on the lower left corner
    // of the unshifted first line, give or take the truncation: it lies 0.35 h from the anchor
    // sideways and 0.4 h + 0.3 h below it, which cancels both shifts.
    const int dx = bLinks ? Ganz(0.35 * h) : Ganz(-0.35 * h) - nBreite;
    const int dy = Ganz(-0.7 * h);
    const POINT links{Ganz(block.ErsteUntenL.x) + dx, Ganz(block.ErsteUntenL.y) + dy};
    const POINT rechts{Ganz(block.ErsteUntenR.x) + dx, Ganz(block.ErsteUntenR.y) + dy};
    const POINT anker = bLinks ? links : rechts;
    const int c = Ganz(anker.y + 0.4 * h);
    const int nVorzeichen = bLinks ? -1 : 1;
    // For h = 30, a mark on the left and an anchor at x = 110, the near corner is at 104, the tip
    // at 99 and the far corner at 94; the tip lies 9 pixels below the other two.
    const int nNah = Ganz(anker.x + nVorzeichen * 0.2 * h);
    const int nSpitze = Ganz(nNah + nVorzeichen * 0.15 * h);
    const int nFern = Ganz(nSpitze + nVorzeichen * 0.15 * h);
    const int nSpitzeY = Ganz(c + 0.3 * h);
    pDC->MoveTo(links);
    pDC->LineTo(rechts);
    pDC->MoveTo(anker);
    pDC->LineTo(nNah, c);
    pDC->LineTo(nSpitze, nSpitzeY);
    pDC->LineTo(nFern, c);
    pDC->LineTo(nNah, c);
    if (!bGefuellt)
        return;
    for (int i = 0; i <= nSpitzeY - c; ++i)
    {
        // Both corners move inwards by half a row each row.
        pDC->MoveTo(nFern - nVorzeichen * (i / 2), c + i);
        pDC->LineTo(nNah + nVorzeichen * (i / 2), c + i);
    }
}
} // namespace

// The lines come by value because they may be reversed here. The block serves the elevation mark,
// while the writing itself starts at startpunkt; both must be in the same coordinates.
void CGOText::SchreibeZeilen(const CZeichenBereich* pBereich, CDC* pDC, const STextBlock& block,
                             std::vector<CString> zeilen, int nLaengste, const CPunkt2D& startpunkt) const
{
    const double dTheta = GetTheta(pBereich);
    const double c = std::cos(dTheta), s = std::sin(dTheta);
    const int L = static_cast<int>(ZeilenHoehe());
    const CSize laengste = pDC->GetTextExtent(zeilen[nLaengste]);
    const BOOL bGedreht = m_pSchrift && m_pSchrift->IstGedreht();
    CPunkt2D start = startpunkt;
    if (bGedreht)
    {
        // The turned text reads from the diagonally opposite corner, its lines in reverse.
        start += CPunkt2D(Ganz(laengste.cx * c + laengste.cy * s), Ganz(laengste.cy * c - laengste.cx * s));
        std::reverse(zeilen.begin(), zeilen.end());
    }
    const BOOL bKote = m_Hoehenkote.m_Value != 0;
    const BOOL bKoteLinks = m_KotenSeite.m_Value == 0;
    const int h = Ganz(1.5 * (block.ErsteUntenL.y - block.O.y));
    // This must stay the same shift that ZeichneHoehenkote gives its underline, or text and line
    // come apart.
    CPunkt2D koteVersatz;
    if (bKote)
        koteVersatz = CPunkt2D(bKoteLinks ? Ganz(0.35 * h)
                                          : Ganz(-0.35 * h) - Ganz(block.ErsteUntenR.x - block.ErsteUntenL.x),
                               Ganz(-0.7 * h));
    const CPunkt2D schritt(Ganz(L * s), Ganz(L * c));
    for (const CString& zeile : zeilen)
    {
        // Half the difference to the longest line, along the text. A line of 60 pixels under one
        // of 100 gives -20 and moves 20 pixels forward, which centres it; right alignment doubles
        // this to 40, left alignment drops it.
        const int nDelta = (pDC->GetTextExtent(zeile).cx - laengste.cx) / 2;
        CPunkt2D versatz(Ganz(-nDelta * c), Ganz(nDelta * s));
        // Turned text starts from the opposite corner and runs the other way, so the shift changes
        // its sign too.
        if (bGedreht)
            versatz = CPunkt2D(-versatz.x, -versatz.y);
        if (m_dwFlags & TextFlags::kLinks)
            versatz = CPunkt2D();
        else if ((m_dwFlags & TextFlags::kRechts) && !(m_dwFlags & TextFlags::kMitteH))
            versatz = CPunkt2D(2 * versatz.x, 2 * versatz.y);
        versatz += koteVersatz;
        pDC->TextOut(Ganz(start.x + versatz.x), Ganz(start.y + versatz.y), zeile);
        start += schritt;
    }
    if (bKote)
        ZeichneHoehenkote(pDC, block, h, bKoteLinks, m_KotenTyp.m_Value == 1);
}

// Returns 0 if nothing was drawn, otherwise 1. Pen, font, background and alignment of the context
// are put back before returning.
int CGOText::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || !pDC || IstUnsichtbarerAltText())
        return 0;
    if (m_pBltMem && (pDC->GetDeviceCaps(RASTERCAPS) & RC_BITBLT))
    {
        // TRUE saves the background under the picture, so the next call can wipe it from its old
        // place before drawing it at the new one.
        m_pBltMem->Blt(pDC, pBereich->ModellZuGeraet(GetModellPunkt(pBereich)), TRUE);
        return 1;
    }
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    const BOOL bGebaut = SelectFont(pBereich, pDC, TRUE);
    std::vector<CString> zeilen;
    int nLaengste = 0;
    GetZeilen(zeilen, &nLaengste);
    const STextBlock block = Block(pBereich, pDC, zeilen, nLaengste);
    const COLORREF alterGrund = pDC->SetBkColor(kFensterFarbe);
    const UINT nAlteAusrichtung = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    const int nAlterModus = pDC->SetBkMode((m_dwFlags & TextFlags::kDeckend) ? OPAQUE : TRANSPARENT);
    SchreibeZeilen(pBereich, pDC, block, std::move(zeilen), nLaengste, block.O);
    pDC->SetBkMode(nAlterModus);
    pDC->SetTextAlign(nAlteAusrichtung);
    pDC->SetBkColor(alterGrund);
    // A font that was current before the call belongs to someone else and stays.
    if (bGebaut)
        ReleaseFont();
    if (bGewaehlt)
        ResetStift(pDC);
    return 1;
}

CSize CGOText::Miss(const CZeichenBereich* pBereich, CDC* pDC) const
{
    // The measuring font is built beside the current one, which is set aside meanwhile.
    std::unique_ptr<CSchriftArt> pBeiseite = std::move(m_pSchrift);
    SMessKontext mess;
    CDC* pMessDC = mess.Get(pDC);
    SelectFont(pBereich, pMessDC, TRUE);
    // The whole text is measured as one run, line breaks included, not its longest line.
    const CSize groesse = pMessDC->GetTextExtent(m_Text);
    ReleaseFont();
    // SelectFont builds nothing while a font is current; that is why the old one was moved out,
    // and it has to come back before returning.
    m_pSchrift = std::move(pBeiseite);
    return groesse;
}

double CGOText::GetTextBreite(const CZeichenBereich* pBereich, CDC* pDC) const
{
    const double dPixelJeEinheit = pBereich->GetPixelLaenge(pDC, 1.0);
    return dPixelJeEinheit > 0 ? Miss(pBereich, pDC).cx / dPixelJeEinheit : 0.0;
}

// Only the proportions of the measured run are used, and the height is the font pen's: a height of
// 2 and a run of 120 by 20 pixels give a width of 12.
void CGOText::GetTextGroesse(const CZeichenBereich* pBereich, CDC* pDC, double& dBreite, double& dHoehe) const
{
    const CSize lauf = Miss(pBereich, pDC);
    dHoehe = GetStiftHoehe(pBereich);
    dBreite = lauf.cy > 0 ? dHoehe * lauf.cx / lauf.cy : 0.0;
}

// The box is unturned, relative to the anchor and in drawing units with y pointing up, so a text
// hung by its top lies at negative y. A width of 10 and a height of 4, centred and top, give (-5,
// -4) to (5, 0).
void CGOText::GetAusgerichteteBox(const CZeichenBereich* pBereich, CPunkt2D& min, CPunkt2D& max) const
{
    const CSize groesse = Miss(pBereich, nullptr);
    // Pixels to drawing units through the area's own pixel length of one drawing unit.
    SMessKontext mess;
    const double dPixelJeEinheit = pBereich->GetPixelLaenge(mess.Get(nullptr), 1.0);
    const double W = dPixelJeEinheit > 0 ? groesse.cx / dPixelJeEinheit : 0.0;
    const double H = dPixelJeEinheit > 0 ? groesse.cy / dPixelJeEinheit : 0.0;
    CPunkt2D verschiebung;
    const DWORD dwH = m_dwFlags & (TextFlags::kLinks | TextFlags::kMitteH | TextFlags::kRechts);
    const DWORD dwV = m_dwFlags & (TextFlags::kOben | TextFlags::kMitteV | TextFlags::kUnten);
    if (dwH == TextFlags::kMitteH)
        verschiebung.x = -W / 2;
    else if (dwH == TextFlags::kRechts)
        verschiebung.x = -W;
    if (dwV == TextFlags::kOben)
        verschiebung.y = -H;
    else if (dwV == TextFlags::kMitteV)
        verschiebung.y = -H / 2;
    min = verschiebung;
    max = CPunkt2D(W, H) + verschiebung;
}

namespace
{
// Turns counter-clockwise with y pointing up; BerechneTextBlock has the opposite sign at the sine
// because device y points down.
CPunkt2D Gedreht(const CPunkt2D& v, double dWinkel)
{
    const double c = std::cos(dWinkel), s = std::sin(dWinkel);
    return CPunkt2D(v.x * c - v.y * s, v.x * s + v.y * c);
}
} // namespace

// The rectangle encloses the turned box relative to the anchor, whose position is not added,
// unlike in GetTextRahmen. A box from (0, 0) to (10, 4) under a quarter turn gives (-4, 0) to (0,
// 10).
BOOL CGOText::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich || IstUnsichtbarerAltText())
        return FALSE;
    CPunkt2D a, b;
    GetAusgerichteteBox(pBereich, a, b);
    CPunkt2D min(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    CPunkt2D max(-min.x, -min.y);
    for (const CPunkt2D& ecke : {a, CPunkt2D(b.x, a.y), b, CPunkt2D(a.x, b.y)})
    {
        const CPunkt2D gedreht = Gedreht(ecke, m_dWinkel);
        min = CPunkt2D(std::min(min.x, gedreht.x), std::min(min.y, gedreht.y));
        max = CPunkt2D(std::max(max.x, gedreht.x), std::max(max.y, gedreht.y));
    }
    pRect->Set(min, max);
    return TRUE;
}

// Returns the turned box's first corner in drawing coordinates. The two edge vectors start from
// it, and either pointer may be null.
CPunkt2D CGOText::GetTextRahmen(const CZeichenBereich* pBereich, CPunkt2D* pLaengs, CPunkt2D* pQuer) const
{
    CPunkt2D a, b;
    GetAusgerichteteBox(pBereich, a, b);
    const CPunkt2D erste = Gedreht(a, m_dWinkel);
    if (pLaengs)
        *pLaengs = Gedreht(CPunkt2D(b.x, a.y), m_dWinkel) - erste;
    if (pQuer)
        *pQuer = Gedreht(CPunkt2D(a.x, b.y), m_dWinkel) - erste;
    return erste + GetWeltPunkt(pBereich);
}

BOOL CGOText::GetAnkerRect(const CZeichenBereich* pBereich, CRect2D* pRect) const
{
    if (!pBereich || IstUnsichtbarerAltText())
        return FALSE;
    const CPunkt modell = GetModellPunkt(pBereich);
    CPunkt2D anker;
    pBereich->Projiziere(anker, &modell);
    // A rectangle without extent, both corners on the projected anchor.
    pRect->Set(anker, anker);
    return TRUE;
}

BOOL CGOText::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    // The distance already holds the largest double here, so a caller that ignores FALSE still
    // sees no hit.
    if (!pBereich || IstUnsichtbarerAltText())
        return FALSE;
    SMessKontext mess;
    CDC* pDC = mess.Get(nullptr);
    // Picking needs a font built for the measuring context, so the current one is set aside and
    // put back as in Miss.
    std::unique_ptr<CSchriftArt> pBeiseite = std::move(m_pSchrift);
    SelectFont(pBereich, pDC, TRUE);
    std::vector<CString> zeilen;
    int nLaengste = 0;
    GetZeilen(zeilen, &nLaengste);
    const STextBlock block = Block(pBereich, pDC, zeilen, nLaengste);
    ReleaseFont();
    m_pSchrift = std::move(pBeiseite);
    // The block's corners on the sheet: the device mapping is affine, so the test carries over.
    STextBlock blatt = block;
    // The two lower corners of the first line stay in device pixels; Enthaelt does not read them.
    for (CPunkt2D* pEcke : {&blatt.O, &blatt.R, &blatt.B2, &blatt.B})
        *pEcke = pBereich->GeraetZuBlatt(Ganz(pEcke->x), Ganz(pEcke->y));
    if (!blatt.Enthaelt(pPunkt->x, pPunkt->y))
        return FALSE;
    *pAbstand = 0.0;
    return TRUE;
}

BOOL CGOText::CreateBltMem(const CZeichenBereich* pBereich, CDC* pDC, DWORD dwRop)
{
    // The refusal comes before the reset, so an existing picture survives a call with a printer
    // context.
    if (pDC && pDC->IsPrinting())
        return FALSE;
    m_pBltMem.reset();
    m_pBltMem = std::make_unique<CGOTextBltMem>(pBereich, *this, dwRop, pDC);
    return TRUE;
}

BOOL CGOText::DeleteBltMem()
{
    const BOOL bHatte = m_pBltMem != nullptr;
    m_pBltMem.reset();
    return bHatte;
}

CGOTextBltMem::CGOTextBltMem(const CZeichenBereich* pBereich, const CGOText& text, DWORD dwRop, CDC* pDC)
    : m_pText(std::make_unique<CDC>()), m_pSicherung(std::make_unique<CDC>()),
      m_pTextBild(std::make_unique<CBitmap>()), m_pSicherungsBild(std::make_unique<CBitmap>()), m_dwRop(dwRop)
{
    m_pText->CreateCompatibleDC(pDC);
    m_pSicherung->CreateCompatibleDC(pDC);
    const BOOL bStift = text.SelectStift(m_pText.get(), TRUE);
    const BOOL bGebaut = text.SelectFont(pBereich, m_pText.get(), TRUE);
    std::vector<CString> zeilen;
    int nLaengste = 0;
    text.GetZeilen(zeilen, &nLaengste);
    const STextBlock block = text.Block(pBereich, m_pText.get(), zeilen, nLaengste);
    const CPunkt2D min = block.Min(), max = block.Max();
    // A bitmap needs at least one pixel each way, even for an empty text.
    m_nBreite = std::max(1, Ganz(max.x - min.x));
    m_nHoehe = std::max(1, Ganz(max.y - min.y));
    const POINT p = pBereich->ModellZuGeraet(text.GetModellPunkt(pBereich));
    // The anchor's offset from the picture's upper left corner: an anchor at (200, 100) and a
    // corner at (150, 80) give (50, 20). Blt subtracts it to place the picture.
    m_Bezug = {p.x - Ganz(min.x), p.y - Ganz(min.y)};
    // The pictures take the planes and bits of the sheet's context.
    CDC* pVorbild = pDC ? pDC : m_pText.get();
    m_pTextBild->CreateCompatibleBitmap(pVorbild, m_nBreite, m_nHoehe);
    // A new memory context holds just a one-pixel bitmap, so the picture has to be selected before
    // anything is drawn.
    m_pText->SelectObject(m_pTextBild.get());
    m_pText->FillSolidRect(0, 0, m_nBreite, m_nHoehe, m_pText->GetBkColor());
    m_pText->SetBkColor(kFensterFarbe);
    m_pText->SetBkMode(OPAQUE);
    m_pText->SetTextAlign(TA_LEFT | TA_TOP);
    // Moves the block so that its upper left corner becomes (0, 0) of the bitmap. All six points
    // move, as the elevation mark is built on the first line's lower corners.
    STextBlock verschoben = block;
    for (CPunkt2D* pEcke : {&verschoben.O, &verschoben.R, &verschoben.ErsteUntenR, &verschoben.ErsteUntenL,
                            &verschoben.B, &verschoben.B2})
        *pEcke -= min;
    text.SchreibeZeilen(pBereich, m_pText.get(), verschoben, std::move(zeilen), nLaengste, verschoben.O);
    m_pSicherungsBild->CreateCompatibleBitmap(pVorbild, m_nBreite, m_nHoehe);
    m_pSicherung->SelectObject(m_pSicherungsBild.get());
    // The font may go now because the text exists as pixels; later copies need neither font nor
    // pen.
    if (bGebaut)
        text.ReleaseFont();
    if (bStift)
        text.ResetStift(m_pText.get());
}

CGOTextBltMem::~CGOTextBltMem() = default;

// The order is restore, save, draw. If the new place were saved first and overlapped the old one,
// the old text would end up in the saved background and reappear at the next move.
void CGOTextBltMem::Blt(CDC* pDC, POINT punkt, BOOL bSichern)
{
    const POINT ziel{punkt.x - m_Bezug.x, punkt.y - m_Bezug.y};
    if (m_bHatZiel)
        pDC->BitBlt(m_Ziel.x, m_Ziel.y, m_nBreite, m_nHoehe, m_pSicherung.get(), 0, 0, SRCCOPY);
    // With bSichern FALSE nothing is kept, so the next call does not wipe this picture and it
    // stays on the sheet.
    m_bHatZiel = bSichern;
    m_Ziel = ziel;
    if (bSichern)
        m_pSicherung->BitBlt(0, 0, m_nBreite, m_nHoehe, pDC, ziel.x, ziel.y, SRCCOPY);
    pDC->BitBlt(ziel.x, ziel.y, m_nBreite, m_nHoehe, m_pText.get(), 0, 0, m_dwRop);
}
