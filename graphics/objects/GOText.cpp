#include "graphics/objects/GOText.h"

#include "core/GraphObjArray.h"
#include "core/GraphObjDaten.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Rect2D.h"
#include "geometry/ZeichenBereich.h"
#include "graphics/pens/FontTable.h"
#include "graphics/pens/SchriftArt.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr long kHimetricJeZoll = 2540;

int Ganz(double d)
{
    return static_cast<int>(d);
}

// A device context of the screen for measuring when the caller has none.
struct SMessKontext
{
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
    return nPositiv == 0 || nNegativ == 0;
}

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
    const CPunkt2D laengs(Ganz(W * c), -Ganz(W * s));
    block.R = block.O + laengs;
    block.ErsteUntenR = block.R + CPunkt2D(Ganz(H * s), Ganz(H * c));
    block.ErsteUntenL = block.ErsteUntenR - laengs;
    const CPunkt2D quer(Ganz(n * L * s), Ganz(n * L * c));
    block.B = block.O + quer;
    block.B2 = block.R + quer;
    return block;
}

int HimetricZuPixel(long nHimetric, int nDpi)
{
    return static_cast<int>(std::lround(static_cast<double>(nHimetric) * nDpi / kHimetricJeZoll));
}

long PixelZuHimetric(int nPixel, int nDpi)
{
    return nDpi > 0 ? std::lround(static_cast<double>(nPixel) * kHimetricJeZoll / nDpi) : 0;
}

CGOText::CGOText(CGraphObj* pOwner, const CString& text, const CPunkt& position, double dWinkel,
                 int nSchriftStift, DWORD dwFlags)
    : CGraphObj(pOwner, CGraphObjDaten::GO_SICHTBAR, 0), m_Text(text), m_Position(position),
      m_dwFlags(dwFlags), m_nSchriftStift(static_cast<short>(nSchriftStift))
{
    SetWinkel(dWinkel);
}

void CGOText::SetPosition(const CPunkt& position, double dWinkel, int nPositionsArt)
{
    m_Position = position;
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

void CGOText::SetBkMode(int nModus)
{
    if (nModus == OPAQUE)
        m_dwFlags |= TextFlags::kDeckend;
    else
        m_dwFlags &= ~TextFlags::kDeckend;
}

void CGOText::SetHoehenGrenzen(UINT nHimetric)
{
    if (nHimetric == 0)
        nHimetric = static_cast<UINT>(std::max(0, static_cast<int>(GetStiftHoeheAufBlatt() * 100000.0)));
    m_nMinHoehe = m_nMaxHoehe = m_nFesteHoehe = nHimetric;
}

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
    m_nFesteHoehe = 0;
}

void CGOText::SetHoehenkote(int nKote, int nSeite, int nTyp)
{
    m_nHoehenkote = nKote != 0;
    m_nKotenSeite = nSeite;
    m_nKotenTyp = nTyp;
}

double CGOText::GetStiftHoeheAufBlatt() const
{
    // The table keeps millimetres; the text takes them truncated to whole hundredths.
    const int nHundertstel = static_cast<int>(CFontTable::Get().GetFontInfo(m_nSchriftStift).m_dSize * 100.0);
    return nHundertstel * 0.00001;
}

int CGOText::GetSchriftHoehePixel(const CZeichenBereich* pBereich, CDC* pDC) const
{
    const int nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    if (m_dPapierHoehe != 0.0)
        return Ganz(pBereich->GetPixelLaenge(pDC, pBereich->BlattZuWeltLaenge(m_dPapierHoehe)));
    if (m_nFesteHoehe != 0)
        return HimetricZuPixel(m_nFesteHoehe, nDpiY);
    const int nStiftPixel =
        Ganz(pBereich->GetPixelLaenge(pDC, pBereich->BlattZuWeltLaenge(GetStiftHoeheAufBlatt())));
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

int CGOText::GetZeilen(std::vector<CString>& zeilen, int* pLaengste) const
{
    zeilen.clear();
    const int nLaenge = m_Text.GetLength();
    int nAnfang = 0;
    for (int i = 0; i <= nLaenge; ++i)
    {
        if (i < nLaenge && m_Text[i] != '\r' && m_Text[i] != '\n')
            continue;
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

STextBlock CGOText::Block(const CZeichenBereich* pBereich, CDC* pDC, const std::vector<CString>& zeilen,
                          int nLaengste, int nZeilenHoehe) const
{
    const POINT p = pBereich->ModellZuGeraet(GetModellPunkt(pBereich));
    const CSize groesse = pDC->GetTextExtent(zeilen[nLaengste]);
    return BerechneTextBlock(CPunkt2D(p.x, p.y), GetTheta(pBereich), groesse.cx, groesse.cy, nZeilenHoehe,
                             static_cast<int>(zeilen.size()), m_dwFlags);
}

WORD CGOText::SammleTexte(const CZeichenBereich*, CGraphObjArray* pArray)
{
    pArray->Add(this);
    return 1;
}

int CGOText::Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const
{
    if (!pBereich || !pDC || IstUnsichtbarerAltText())
        return 0;
    const BOOL bGewaehlt = SelectStift(pDC, bStift);
    const int nHoehe = GetSchriftHoehePixel(pBereich, pDC);
    CSchriftArt schrift(m_nSchriftStift, static_cast<WORD>(std::clamp(nHoehe, 0, 0xFFFF)), &m_dWinkel,
                        pBereich, m_nLesbarkeit);
    if (schrift.Select(pDC))
    {
        std::vector<CString> zeilen;
        int nLaengste = 0;
        GetZeilen(zeilen, &nLaengste);
        const int nZeilenHoehe = schrift.GetHoehe();
        const STextBlock block = Block(pBereich, pDC, zeilen, nLaengste, nZeilenHoehe);
        const double dTheta = GetTheta(pBereich);
        const double c = std::cos(dTheta), s = std::sin(dTheta);
        const int nAlterModus = pDC->SetBkMode((m_dwFlags & TextFlags::kDeckend) ? OPAQUE : TRANSPARENT);
        const UINT nAlteAusrichtung = pDC->SetTextAlign(TA_LEFT | TA_TOP);
        const CSize laengste = pDC->GetTextExtent(zeilen[nLaengste]);
        const BOOL bGedreht = schrift.IstGedreht();
        CPunkt2D start = block.O;
        if (bGedreht)
        {
            // The turned text reads from the diagonally opposite corner, its lines in reverse.
            start +=
                CPunkt2D(Ganz(laengste.cx * c + laengste.cy * s), Ganz(laengste.cy * c - laengste.cx * s));
            std::reverse(zeilen.begin(), zeilen.end());
        }
        const CPunkt2D schritt(Ganz(nZeilenHoehe * s), Ganz(nZeilenHoehe * c));
        for (const CString& zeile : zeilen)
        {
            const int nDelta = (pDC->GetTextExtent(zeile).cx - laengste.cx) / 2;
            CPunkt2D versatz(Ganz(-nDelta * c), Ganz(nDelta * s));
            if (bGedreht)
                versatz = CPunkt2D(-versatz.x, -versatz.y);
            if (m_dwFlags & TextFlags::kLinks)
                versatz = CPunkt2D();
            else if ((m_dwFlags & TextFlags::kRechts) && !(m_dwFlags & TextFlags::kMitteH))
                versatz = CPunkt2D(2 * versatz.x, 2 * versatz.y);
            pDC->TextOut(Ganz(start.x + versatz.x), Ganz(start.y + versatz.y), zeile);
            start += schritt;
        }
        pDC->SetTextAlign(nAlteAusrichtung);
        pDC->SetBkMode(nAlterModus);
    }
    if (bGewaehlt)
        ResetStift(pDC);
    return 1;
}

BOOL CGOText::GetRect(const CZeichenBereich* pBereich, CRect2D* pRect)
{
    if (!pBereich || IstUnsichtbarerAltText())
        return FALSE;
    SMessKontext mess;
    CDC* pDC = mess.Get(nullptr);
    CSchriftArt schrift(m_nSchriftStift,
                        static_cast<WORD>(std::clamp(GetSchriftHoehePixel(pBereich, pDC), 0, 0xFFFF)),
                        &m_dWinkel, pBereich, m_nLesbarkeit);
    schrift.Select(pDC);
    const CSize groesse = pDC->GetTextExtent(m_Text);
    // Pixels to drawing units through the area's own pixel length of one drawing unit.
    const double dPixelJeEinheit = pBereich->GetPixelLaenge(pDC, 1.0);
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
    const double c = std::cos(m_dWinkel), s = std::sin(m_dWinkel);
    CPunkt2D min(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    CPunkt2D max(-min.x, -min.y);
    for (const CPunkt2D& ecke : {CPunkt2D(0, 0), CPunkt2D(W, 0), CPunkt2D(W, H), CPunkt2D(0, H)})
    {
        const CPunkt2D v = ecke + verschiebung;
        const CPunkt2D gedreht(v.x * c - v.y * s, v.x * s + v.y * c);
        min = CPunkt2D(std::min(min.x, gedreht.x), std::min(min.y, gedreht.y));
        max = CPunkt2D(std::max(max.x, gedreht.x), std::max(max.y, gedreht.y));
    }
    pRect->Set(min, max);
    return TRUE;
}

BOOL CGOText::GetAnkerRect(const CZeichenBereich* pBereich, CRect2D* pRect) const
{
    if (!pBereich || IstUnsichtbarerAltText())
        return FALSE;
    const CPunkt modell = GetModellPunkt(pBereich);
    CPunkt2D anker;
    pBereich->Projiziere(anker, &modell);
    pRect->Set(anker, anker);
    return TRUE;
}

BOOL CGOText::GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand)
{
    *pAbstand = std::numeric_limits<double>::max();
    if (!pBereich || IstUnsichtbarerAltText())
        return FALSE;
    SMessKontext mess;
    CDC* pDC = mess.Get(nullptr);
    CSchriftArt schrift(m_nSchriftStift,
                        static_cast<WORD>(std::clamp(GetSchriftHoehePixel(pBereich, pDC), 0, 0xFFFF)),
                        &m_dWinkel, pBereich, m_nLesbarkeit);
    if (!schrift.Select(pDC))
        return FALSE;
    std::vector<CString> zeilen;
    int nLaengste = 0;
    GetZeilen(zeilen, &nLaengste);
    const STextBlock block = Block(pBereich, pDC, zeilen, nLaengste, schrift.GetHoehe());
    // The block's corners on the sheet: the device mapping is affine, so the test carries over.
    STextBlock blatt = block;
    for (CPunkt2D* pEcke : {&blatt.O, &blatt.R, &blatt.B2, &blatt.B})
        *pEcke = pBereich->GeraetZuBlatt(Ganz(pEcke->x), Ganz(pEcke->y));
    if (!blatt.Enthaelt(pPunkt->x, pPunkt->y))
        return FALSE;
    *pAbstand = 0.0;
    return TRUE;
}
