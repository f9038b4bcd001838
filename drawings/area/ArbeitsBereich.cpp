/*
 * Maps model points to a rectangle on a sheet and on to device pixels, and draws through that
 * sheet. A point is rotated, projected to two dimensions, then shifted and scaled from the model
 * window m_rAusschnitt to the sheet rectangle; RueckProjektion and BlattZuWelt go the other way.
 * The scale is not stored but follows from the widths of window and rectangle, so a change to
 * either affects it, and the window is refitted whenever it is set. Layer switches and grid modes
 * are read from the profile in Init and written back by the destructor.
 */
#include "drawings/area/ArbeitsBereich.h"

#include "drawings/area/BereichsBlatt.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "drawings/drawing/ZeichnungsUmgebung.h"
#include "geometry/Parameter.h"
#include "platform/base/AppProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// Offsets closer to zero than this have no side of their own, so rounding noise can't move an edge
// to the opposite side of the sheet.
constexpr double kKantenSchwelle = 0.0001;
constexpr LPCTSTR kRasterAbschnitt = "Raster";
// Must have the same ten fields in the same order as kRasterFormat, since it is parsed with that
// format when the profile has no entry.
constexpr LPCTSTR kRasterVorgabe = "0, 2, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0";
constexpr LPCTSTR kRasterFormat = "%ld,%ld,%lf,%lf,%lf,%lf,%ld,%ld,%ld,%ld";
// View kinds whose areas show title block, legend and icon unless their stored switches say otherwise.
constexpr int kAnsichtenMitBeschriftung[] = {1, 2, 501, 503, 507, 508, 513, 517, 519, 525, 547};

// Each view kind has its own entry; kind 501 uses GridInfoView501.
CString RasterSchluessel(int nAnsichtsArt)
{
    CString s;
    s.Format("GridInfoView%d", nAnsichtsArt);
    return s;
}

// Applies a spatial map to a flat point by placing it at z = 0.
CPunkt Bild(const CAffineAbbildung& a, const CPunkt2D& p)
{
    return a.GetBild(CPunkt(p.x, p.y, 0.0));
}
} // namespace

CArbeitsBereich::CArbeitsBereich() { UpdateAbbildung(); }

CArbeitsBereich::CArbeitsBereich(int nAnsichtsArt, CBereichsBlatt* pBlatt, double dLinks, double dUnten,
                                 double dRechts, double dOben, double dWinkel1, double dWinkel3, int nAnsicht,
                                 DWORD dwFlags)
    : m_pID(new CBereichsID(nAnsichtsArt, dWinkel1, 0.0, dWinkel3, nullptr)), m_pBlatt(pBlatt)
{
    // Init comes first as it sets up flags, layers and window. UpdateAbbildung needs m_nAnsicht,
    // so that is assigned before it. The sheet rectangle comes last and does not refit the window
    // by itself.
    Init(nAnsichtsArt, dwFlags);
    m_nAnsicht = nAnsicht;
    UpdateAbbildung();
    SetBlattRechteck(dLinks, dUnten, dRechts, dOben);
}

CArbeitsBereich::CArbeitsBereich(int nAnsichtsArt, CBereichsBlatt* pBlatt, double dX, double dY,
                                 const CPunkt2D& groesse, double dWinkel1, double dWinkel3, int nAnsicht,
                                 DWORD dwFlags)
    : m_pID(new CBereichsID(nAnsichtsArt, dWinkel1, 0.0, dWinkel3, nullptr)), m_pBlatt(pBlatt)
{
    Init(nAnsichtsArt, dwFlags);
    m_nAnsicht = nAnsicht;
    UpdateAbbildung();
    SetBlattPosition(dX, dY, groesse);
}

CArbeitsBereich::~CArbeitsBereich()
{
    // Temporary layer changes are undone first, as otherwise they would be stored as the user's
    // settings.
    RestauriereLayer();
    CAppProfile* pProfil = m_pBlatt ? m_pBlatt->GetProfil() : nullptr;
    if (!pProfil)
        return;
    m_Layer.Speichere(static_cast<UINT>(GetAnsichtsArt()), *pProfil);
    CString s;
    // Only the first two fields carry values; the other eight are written as zeros to keep the
    // entry in the ten-field format.
    s.Format(kRasterFormat, static_cast<long>(m_nRasterModus), static_cast<long>(m_nFangModus), 0.0, 0.0, 0.0,
             0.0, 0L, 0L, 0L, 0L);
    pProfil->WriteProfileString(kRasterAbschnitt, RasterSchluessel(GetAnsichtsArt()), s);
}

void CArbeitsBereich::Init(int nAnsichtsArt, DWORD dwFlags)
{
    m_pID->m_nArt = nAnsichtsArt;
    // The window is fitted to the (still full-page) sheet before anything else.
    SetAusschnitt(StandardAusschnitt());
    // An area never starts active, whatever the caller passes. SetAktiv has to switch it on,
    // because it also sets the storey.
    m_dwFlags = dwFlags & ~DWORD(BEREICH_AKTIV);
    m_nGriffMaske = (m_dwFlags & BEREICH_GROESSE_AENDERBAR) ? kAlleGriffe : 0;
    m_nZiehGriff = 0;
    m_pMausPunkt.reset();
    // These defaults must be set before m_Layer.Lade, so that stored switches can override them.
    if (std::find(std::begin(kAnsichtenMitBeschriftung), std::end(kAnsichtenMitBeschriftung), nAnsichtsArt) !=
        std::end(kAnsichtenMitBeschriftung))
    {
        m_Layer.SetWort(2, CLayer::ZEICHNEN);
        m_Layer.SetWort(3, CLayer::ZEICHNEN);
    }
    const CAppProfile* pProfil = m_pBlatt ? m_pBlatt->GetProfil() : nullptr;
    if (!pProfil)
        return;
    m_Layer.Lade(static_cast<UINT>(nAnsichtsArt), *pProfil);
    const CString s = pProfil->GetProfileString(kRasterAbschnitt, RasterSchluessel(nAnsichtsArt), kRasterVorgabe);
    long nRaster = 0, nFang = 2, n1 = 0, n2 = 0, n3 = 0, n4 = 0;
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    // A damaged entry keeps what it could read, as the defaults stand for the rest.
    std::sscanf(s.GetString(), kRasterFormat, &nRaster, &nFang, &d1, &d2, &d3, &d4, &n1, &n2, &n3, &n4);
    m_nRasterModus = static_cast<int>(nRaster);
    m_nFangModus = static_cast<int>(nFang);
}

// The sign tells which side an offset is measured from. A negative left or bottom counts from the
// far side, a positive right or top from the left or bottom edge; otherwise an edge counts from
// its own side. On a sheet 200 wide, dLinks = -50 and dRechts = -10 give an area from 150 to 190.
void CArbeitsBereich::SetBlattRechteck(double dLinks, double dUnten, double dRechts, double dOben)
{
    m_dLinks = std::fabs(dLinks);
    m_dUnten = std::fabs(dUnten);
    m_dRechts = std::fabs(dRechts);
    m_dOben = std::fabs(dOben);
    m_bLinksVonRechts = dLinks < -kKantenSchwelle;
    m_bUntenVonOben = dUnten < -kKantenSchwelle;
    m_bRechtsVonLinks = dRechts > kKantenSchwelle;
    m_bObenVonUnten = dOben > kKantenSchwelle;
}

void CArbeitsBereich::SetBlattPosition(double dX, double dY, const CPunkt2D& groesse)
{
    m_dLinks = std::fabs(dX);
    m_bLinksVonRechts = dX < -kKantenSchwelle;
    m_dUnten = std::fabs(dY);
    m_bUntenVonOben = dY < -kKantenSchwelle;
    // A corner anchored to the far side keeps its far edge anchored there too, so the size stays.
    m_dRechts = m_bLinksVonRechts ? m_dLinks - groesse.x : m_dLinks + groesse.x;
    m_bRechtsVonLinks = !m_bLinksVonRechts;
    m_dOben = m_bUntenVonOben ? m_dUnten - groesse.y : m_dUnten + groesse.y;
    m_bObenVonUnten = !m_bUntenVonOben;
}

// Takes corners in sheet coordinates and measures them from the left and bottom. A null corner
// leaves its two edges and their anchoring alone, so one corner can be moved by itself.
void CArbeitsBereich::SetBlattEcken(const CPunkt2D* pUntenLinks, const CPunkt2D* pObenRechts)
{
    if (pUntenLinks)
    {
        m_dLinks = pUntenLinks->x;
        m_dUnten = pUntenLinks->y;
        m_bLinksVonRechts = m_bUntenVonOben = false;
    }
    if (pObenRechts)
    {
        m_dRechts = pObenRechts->x;
        m_dOben = pObenRechts->y;
        m_bRechtsVonLinks = m_bObenVonUnten = true;
    }
}

// The order is left, bottom, right, top. SetRaender reads the same order, so the result can be
// kept and put back later.
std::array<CArbeitsBereich::Rand, 4> CArbeitsBereich::GetRaender() const
{
    return {{{m_dLinks, m_bLinksVonRechts},
             {m_dUnten, m_bUntenVonOben},
             {m_dRechts, m_bRechtsVonLinks},
             {m_dOben, m_bObenVonUnten}}};
}

void CArbeitsBereich::SetRaender(const std::array<Rand, 4>& raender)
{
    m_dLinks = raender[0].dWert, m_bLinksVonRechts = raender[0].bVonGegenueber;
    m_dUnten = raender[1].dWert, m_bUntenVonOben = raender[1].bVonGegenueber;
    m_dRechts = raender[2].dWert, m_bRechtsVonLinks = raender[2].bVonGegenueber;
    m_dOben = raender[3].dWert, m_bObenVonUnten = raender[3].bVonGegenueber;
}

// Resolves the anchoring at each call, so edges tied to the far side follow a change of the sheet
// size. Without a sheet its width and height count as 0.
CRect2D CArbeitsBereich::GetBlattRechteckRoh() const
{
    const double w = m_pBlatt ? m_pBlatt->GetBlattBreite() : 0.0;
    const double h = m_pBlatt ? m_pBlatt->GetBlattHoehe() : 0.0;
    const double x1 = m_bLinksVonRechts ? w - m_dLinks : m_dLinks;
    const double x2 = m_bRechtsVonLinks ? m_dRechts : w - m_dRechts;
    const double y1 = m_bUntenVonOben ? h - m_dUnten : m_dUnten;
    const double y2 = m_bObenVonUnten ? m_dOben : h - m_dOben;
    return CRect2D(x1, y1, x2, y2);
}

CRect2D CArbeitsBereich::GetBlattRechteck() const { return GetBlattRechteckRoh(); }

void CArbeitsBereich::PasseAusschnittAn() { PasseSeitenverhaeltnisAn(GetBlattRechteck(), m_rAusschnitt); }

void CArbeitsBereich::SetAusschnitt(const CRect2D& r)
{
    // A fixed window ignores the new rectangle but is still fitted to the proportions of the sheet
    // rectangle, which may have changed.
    if (!m_bAusschnittFest)
        m_rAusschnitt = r;
    PasseAusschnittAn();
}

void CArbeitsBereich::SetAusschnittFest(const CRect2D& r)
{
    // The lock is lifted for this one call, since SetAusschnitt would otherwise ignore the
    // rectangle.
    m_bAusschnittFest = false;
    SetAusschnitt(r);
    m_bAusschnittFest = true;
}

// Model width per sheet width: a window 10 wide on a rectangle 0.2 wide gives 50. The sheet
// rectangle must have a width.
double CArbeitsBereich::GetMassstab() const { return m_rAusschnitt.GetBreite() / GetBlattRechteck().GetBreite(); }

void CArbeitsBereich::SetMassstab(double dMassstab)
{
    // The second pass corrects what the fit of the first changed.
    for (int nDurchgang = 0; nDurchgang < 2; ++nDurchgang)
    {
        // The window grows or shrinks about its centre. From scale 50 to 100 the factor is 2, and
        // a window from 0 to 10 becomes -5 to 15. The window stays fixed afterwards, so later
        // updates keep the scale.
        const double f = dMassstab / GetMassstab();
        const CPunkt2D c = (m_rAusschnitt.GetMin() + m_rAusschnitt.GetMax()) * 0.5;
        SetAusschnittFest(CRect2D(c + f * (m_rAusschnitt.GetMin() - c), c + f * (m_rAusschnitt.GetMax() - c)));
    }
}

// An empty drawing rectangle is replaced by the standard window. The coupling applies only if the
// drawing did not determine the rectangle itself.
void CArbeitsBereich::UpdateAusschnitt(const CRect2D& zeichnungsRechteck, BOOL bRechteckBeantwortet)
{
    SetAusschnitt(zeichnungsRechteck.IsLeer() ? StandardAusschnitt() : zeichnungsRechteck);
    if (!bRechteckBeantwortet && m_nKopplung != 0)
    {
        KoppleAusschnitt(m_pGekoppelt, m_nKopplung, m_rAusschnitt);
        SetAusschnitt(m_rAusschnitt);
    }
}

void CArbeitsBereich::UpdateAusschnitt()
{
    CRect2D r;
    // Without a drawing the answer is FALSE, which leaves room for a coupling.
    const BOOL bBeantwortet = m_pZeichnung ? m_pZeichnung->GetRect(this, r) : FALSE;
    UpdateAusschnitt(r, bBeantwortet);
}

// Works in one direction: the other area is not told and keeps its own coupling.
void CArbeitsBereich::SetKopplung(CArbeitsBereich* pAnderer, int nKopplung)
{
    m_pGekoppelt = pAnderer;
    m_nKopplung = nKopplung;
}

// Mode 1 takes the horizontal range from the other area, mode 2 the vertical one; other values
// besides 3 and 4 change nothing. r is passed by value because callers hand in m_rAusschnitt,
// which SetAusschnitt overwrites.
void CArbeitsBereich::KoppleAusschnitt(CArbeitsBereich* pAnderer, int nKopplung, CRect2D r)
{
    if (!pAnderer)
        return;
    if (nKopplung == 3 || nKopplung == 4)
    {
        const int nAchse = nKopplung == 3 ? 1 : 2;
        // Modes 3 and 4 only decide who follows. The area with the larger scale number leads: with
        // 100 here and 50 there, the other area takes over this one's range. On a tie this area
        // leads.
        if (GetMassstab() >= pAnderer->GetMassstab())
            pAnderer->KoppleAusschnitt(this, nAchse, pAnderer->m_rAusschnitt);
        else
            KoppleAusschnitt(pAnderer, nAchse, m_rAusschnitt);
        return;
    }
    const CRect2D& b = pAnderer->m_rAusschnitt;
    if (nKopplung == 1)
        r = CRect2D(b.GetMin().x, r.GetMin().y, b.GetMax().x, r.GetMax().y);
    else if (nKopplung == 2)
        r = CRect2D(r.GetMin().x, b.GetMin().y, r.GetMax().x, b.GetMax().y);
    else
        return;
    SetAusschnitt(r);
    // Fitting may have widened the window and so changed the scale. If the scales no longer agree,
    // the other window is taken as a whole instead of along one axis.
    if (!CParameter::IsGleich(GetMassstab(), pAnderer->GetMassstab()))
        SetAusschnitt(b);
}

// Returns whether an angle changed. Unless forced, the area must be active, and the first and
// third angle each need their own flag as well; an angle that may not change is skipped while the
// others are still set.
BOOL CArbeitsBereich::SetAnsichtWinkel(double a1, double a2, double a3, BOOL bErzwingen)
{
    const bool bAktiv = (m_dwFlags & BEREICH_AKTIV) != 0;
    const bool bDarf[3] = {bErzwingen || (bAktiv && (m_dwFlags & BEREICH_WINKEL1)), bErzwingen || bAktiv,
                           bErzwingen || (bAktiv && (m_dwFlags & BEREICH_WINKEL3))};
    const double neu[3] = {a1, a2, a3};
    double* winkel[3] = {&m_pID->m_dWinkel1, &m_pID->m_dWinkel2, &m_pID->m_dWinkel3};
    bool bGeaendert = false;
    for (std::size_t i = 0; i < 3; ++i)
        if (bDarf[i] && *winkel[i] != neu[i])
        {
            *winkel[i] = neu[i];
            bGeaendert = true;
        }
    if (bGeaendert)
        UpdateAbbildung();
    // Runs even if no angle changed, so a call with the present angles is enough to bring the
    // layers back.
    if (m_pBlatt && m_pBlatt->HaeltLayerBeimDrehen(*this))
    {
        RestauriereLayer();
        StelleEbene10Wieder();
    }
    return bGeaendert;
}

bool CArbeitsBereich::IsZeichnung3D() const
{
    return m_pZeichnung && m_pZeichnung->Is3DZeichnung();
}

void CArbeitsBereich::UpdateAbbildung()
{
    const CBereichsID& id = *m_pID;
    // Both rotations must come from the same angles, or RueckProjektion would no longer undo
    // Projektion.
    m_Drehung.Zuweisen(CAffineAbbildung(id.m_dWinkel1, id.m_dWinkel2, id.m_dWinkel3, nullptr, TRUE));
    m_DrehungInvers.Zuweisen(CAffineAbbildung(id.m_dWinkel1, id.m_dWinkel2, id.m_dWinkel3, nullptr, FALSE));
    m_Projektion.SetArt(m_nAnsicht);
}

void CArbeitsBereich::SetDrehung(const CAffineAbbildung& drehung)
{
    // The angles in m_pID are not touched, so the next UpdateAbbildung replaces this rotation with
    // one made from them.
    m_Drehung.Zuweisen(drehung);
    if (auto pInvers = drehung.CreateInverse())
        m_DrehungInvers.Zuweisen(*pInvers);
    m_Projektion.SetArt(m_nAnsicht);
}

// Gives the model directions that run right, up and out of the sheet, before the rotation. The
// three are right-handed in each view, hence the -1 in view 3.
void CArbeitsBereich::GetAnsichtsAchsen(CPunkt& x, CPunkt& y, CPunkt& z) const
{
    switch (m_nAnsicht)
    {
    case 1:
        x = CPunkt(0, 1, 0), y = CPunkt(0, 0, 1), z = CPunkt(1, 0, 0);
        break;
    case 2:
        x = CPunkt(0, 0, 1), y = CPunkt(1, 0, 0), z = CPunkt(0, 1, 0);
        break;
    case 3:
        x = CPunkt(1, 0, 0), y = CPunkt(0, 0, 1), z = CPunkt(0, -1, 0);
        break;
    default:
        x = CPunkt(1, 0, 0), y = CPunkt(0, 1, 0), z = CPunkt(0, 0, 1);
        break;
    }
}

void CArbeitsBereich::SetLayoutDrehung(std::unique_ptr<CAffineAbbildung> pDrehung)
{
    // The inverse is made before the move, which leaves pDrehung empty. Passing null removes both
    // maps.
    m_pLayoutDrehungInvers = pDrehung ? pDrehung->CreateInverse() : nullptr;
    m_pLayoutDrehung = std::move(pDrehung);
}

inline CPunkt2D CArbeitsBereich::Projektion(const CPunkt& p) const
{
    const CPunkt gedreht = m_Drehung.GetAffinesBild(p);
    return CPunkt2D(m_Projektion.GetBildX(gedreht), m_Projektion.GetBildY(gedreht));
}

inline CPunkt2D CArbeitsBereich::BlattPunkt(const CPunkt2D& w) const
{
    // While a device map is set, its stored origins and reciprocal scale save working out the
    // rectangle and scale for each point. Otherwise, with scale 50, window origin 0 and sheet
    // origin 0.1, a value of 5 lands at 0.1 + 5/50 = 0.2. The layout rotation comes last in both
    // cases.
    const CPunkt2D s =
        m_pGeraeteAbbildung
            ? m_pGeraeteAbbildung->blattUrsprung +
                  (w - m_pGeraeteAbbildung->ausschnittUrsprung) * m_pGeraeteAbbildung->dKehrMassstab
            : GetBlattRechteck().GetMin() + (w - m_rAusschnitt.GetMin()) * (1.0 / GetMassstab());
    if (!m_pLayoutDrehung) [[likely]]
        return s;
    const CPunkt d = Bild(*m_pLayoutDrehung, s);
    return CPunkt2D(d.x, d.y);
}

CPunkt2D& CArbeitsBereich::Projiziere(CPunkt2D& w, const CPunkt* p) const
{
    w = Projektion(*p);
    return w;
}

// A flat point lacks one coordinate, so the caller supplies it as dTiefe. Each case puts the
// coordinates back where the projection took them from: in view 2 the point (3, 4) with depth 5
// becomes (4, 5, 3), which is then rotated back.
CPunkt CArbeitsBereich::RueckProjektion(const CPunkt2D& w, double dTiefe) const
{
    CPunkt p;
    switch (m_nAnsicht)
    {
    case 0:
        p = CPunkt(w.x, w.y, dTiefe);
        break;
    case 1:
        p = CPunkt(dTiefe, w.x, w.y);
        break;
    case 2:
        p = CPunkt(w.y, dTiefe, w.x);
        break;
    case 3:
        p = CPunkt(w.x, dTiefe, w.y);
        break;
    default:
        break;
    }
    return m_DrehungInvers.GetBild(p);
}

CPunkt2D CArbeitsBereich::WeltZuBlatt(const CPunkt2D& w) const
{
    return BlattPunkt(w);
}

CPunkt2D CArbeitsBereich::BlattZuWelt(const CPunkt2D& s) const
{
    CPunkt2D t = s;
    // The layout rotation was applied last on the way to the sheet, so it has to be undone first,
    // before scale and origin.
    if (m_pLayoutDrehungInvers)
    {
        const CPunkt d = Bild(*m_pLayoutDrehungInvers, s);
        t = CPunkt2D(d.x, d.y);
    }
    return m_rAusschnitt.GetMin() + GetMassstab() * (t - GetBlattRechteck().GetMin());
}

CPunkt2D CArbeitsBereich::GeraetZuBlatt(int x, int y) const
{
    return m_pBlatt ? m_pBlatt->GeraetZuBlatt(x, y) : CPunkt2D();
}

POINT CArbeitsBereich::ModellZuGeraet(const CPunkt& p) const
{
    CPunkt2D w;
    Projiziere(w, &p);
    if (m_pGeraeteAbbildung)
    {
        // During painting the device map leads straight from the projected point to pixels,
        // without the detour over the sheet. Coordinates are rounded to the nearest pixel, not
        // cut.
        const CPunkt d = Bild(m_pGeraeteAbbildung->welt, w);
        return {static_cast<LONG>(std::lround(d.x)), static_cast<LONG>(std::lround(d.y))};
    }
    return m_pBlatt ? m_pBlatt->BlattZuGeraet(WeltZuBlatt(w)) : POINT{0, 0};
}

double CArbeitsBereich::GetPixelLaenge(CDC* pDC, double dLaenge) const
{
    // While painting, the context's own device map: a printer has other pixels than the window.
    if (pDC && m_pGeraeteAbbildung)
    {
        // Mapping two points and measuring between them removes any shift and also works if the
        // map rotates. The distance is never negative, so the sign of dLaenge is put back
        // afterwards.
        const CPunkt a = Bild(m_pGeraeteAbbildung->welt, CPunkt2D(0.0, 0.0));
        const CPunkt b = Bild(m_pGeraeteAbbildung->welt, CPunkt2D(dLaenge, 0.0));
        return std::copysign(std::hypot(b.x - a.x, b.y - a.y), dLaenge);
    }
    return m_pBlatt ? m_pBlatt->GetPixelLaenge(WeltZuBlattLaenge(dLaenge)) : 0.0;
}

void CArbeitsBereich::ZeichneLinie(const CPunkt& p1, const CPunkt& p2, CDC* pDC, int nStift,
                                   BOOL bInvertieren, COLORREF nFarbe)
{
    if (!m_pBlatt)
        return;
    m_pBlatt->ZeichneLinie(BlattPunkt(Projektion(p1)), BlattPunkt(Projektion(p2)), pDC, nStift, bInvertieren,
                           nFarbe);
}

// pEnden holds two points per line, start and end, so it must have 2 * nLinien entries.
void CArbeitsBereich::ZeichneLinien(const CPunkt* pEnden, std::size_t nLinien, CDC* pDC)
{
    if (!m_pBlatt)
        return;
    // Mapped to the sheet a block at a time, which the sheet then draws in one go.
    constexpr std::size_t kBlock = 256;
    std::array<CPunkt2D, 2 * kBlock> blatt;
    for (std::size_t nAnfang = 0; nAnfang < nLinien; nAnfang += kBlock)
    {
        // The last block may be shorter: 600 lines are drawn as 256, 256 and 88.
        const std::size_t n = std::min(kBlock, nLinien - nAnfang);
        for (std::size_t i = 0; i < 2 * n; ++i)
            blatt[i] = BlattPunkt(Projektion(pEnden[2 * nAnfang + i]));
        m_pBlatt->ZeichneLinien(blatt.data(), n, pDC);
    }
}

void CArbeitsBereich::ZeichnePunkt(const CPunkt& p, int nSymbol, CDC* pDC, int nStift, BOOL bInvertieren,
                                   COLORREF nFarbe)
{
    if (!m_pBlatt)
        return;
    CPunkt2D s;
    ModellZuBlatt(s, &p);
    m_pBlatt->ZeichneMarke(s, pDC, nSymbol, nStift, bInvertieren, nFarbe);
}

BOOL CArbeitsBereich::IsLayerGesetzt(int nLayer, unsigned nMaske) const
{
    return m_Layer.Test(static_cast<WORD>(nLayer), nMaske);
}

CZeichenBlatt* CArbeitsBereich::GetBlatt() const { return m_pBlatt; }

// n counts from 1 to 3; other values make at() throw std::out_of_range.
double CArbeitsBereich::GetAnsichtWinkel(int n) const
{
    const std::array<double, 3> winkel{m_pID->m_dWinkel1, m_pID->m_dWinkel2, m_pID->m_dWinkel3};
    return winkel.at(static_cast<std::size_t>(n - 1));
}

int CArbeitsBereich::GetZeichnungsArt() const
{
    const int nArt = m_pZeichnung ? m_pZeichnung->GetZeichnungsArt() : 0;
    // A drawing that reports 0, or none at all, leaves the view kind of the area to stand in.
    return nArt ? nArt : GetAnsichtsArt();
}

// Returns 0 and writes nothing unless all three targets are given. The axes of the view are turned
// back into model space and brought to unit length.
int CArbeitsBereich::GetAchsen(CPunkt* pX, CPunkt* pY, CPunkt* pZ) const
{
    if (!pX || !pY || !pZ)
        return 0;
    GetAnsichtsAchsen(*pX, *pY, *pZ);
    for (CPunkt* pAchse : {pX, pY, pZ})
    {
        *pAchse = m_DrehungInvers.GetBild(*pAchse);
        pAchse->Normiere();
    }
    return 1;
}

BOOL CArbeitsBereich::IstFuer(const CGraphObj& objekt) const
{
    const CBereichsID* pID = objekt.GetBereichsID();
    // An object without an id fits no area.
    return pID && pID->PasstZuBereich(*m_pID, *this);
}

void CArbeitsBereich::GibBereichsID(CGraphObj& objekt) const
{
    if (m_pID)
        objekt.SetBereichsID(*m_pID);
}

void CArbeitsBereich::SetAktiv(BOOL bAktiv)
{
    // Must be worked out before the flag changes, as it decides below whether the layers are
    // restored.
    const bool bGeaendert = (bAktiv != FALSE) != ((m_dwFlags & BEREICH_AKTIV) != 0);
    const bool bGeschoss = (m_dwFlags & BEREICH_GESCHOSS) != 0;
    if (bAktiv)
    {
        // Activating an area that is already active is allowed and picks up the storey chosen
        // meanwhile.
        m_dwFlags |= BEREICH_AKTIV;
        // The area follows the storey chosen in the storey bar while it is active.
        if (bGeschoss)
            m_pID->m_pGeschoss = CZeichnungsUmgebung::Get().GetGewaehltesGeschoss();
        return;
    }
    // The reference drawing is dropped on each deactivation, even if the area was not active,
    // while the layers are restored only on a real change.
    if (m_pZeichnung)
        m_pZeichnung->SetBezugsZeichnung(nullptr);
    if (bGeaendert)
    {
        m_dwFlags &= ~DWORD(BEREICH_AKTIV);
        RestauriereLayer();
    }
    if (bGeschoss)
        m_pID->m_pGeschoss = nullptr;
}

void CArbeitsBereich::SichereLayer()
{
    // Only the first call takes a copy. A second one would otherwise save layers that are already
    // changed, and the original state would be lost.
    if (m_bLayerGesichert)
        return;
    m_LayerGesichert.Kopiere(m_Layer);
    m_bLayerGesichert = true;
}

void CArbeitsBereich::SchalteEbene10Aus()
{
    ClearLayerFlag(kEbene10, CLayer::ZEICHNEN);
    // Remembers that the layer was switched off here, so StelleEbene10Wieder does not switch on a
    // layer that was off for other reasons.
    m_bEbene10Aus = TRUE;
}

void CArbeitsBereich::StelleEbene10Wieder()
{
    if (!m_bEbene10Aus)
        return;
    SetLayerFlag(kEbene10, CLayer::ZEICHNEN);
    m_bEbene10Aus = FALSE;
}

void CArbeitsBereich::RestauriereLayer()
{
    if (!m_bLayerGesichert)
        return;
    m_Layer.Kopiere(m_LayerGesichert);
    // The copy is used once; a further call does nothing until SichereLayer takes a new one.
    m_bLayerGesichert = false;
}
