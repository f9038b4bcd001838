// The sheet's coordinates: sheet points (metres on the page, y upwards) and device pixels (y
// downwards) on the screen and on printers, the view centre and zoom, and the zoom commands.
#include "sheets/ArbeitsBlatt.h"

#include "core/SwallowExceptions.h"
#include "dialogs/printer/PrinterSettings.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WindowDC.h"
#include "sheets/BlattUmgebung.h"
#include "sheets/tools/WzBox.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace
{
// The program's one remembered view; zoom 0 until a sheet stored one.
struct GemerkteAnsicht
{
    CPunkt2D mitte;
    double dZoom = 0.0;
} s_GemerkteAnsicht;

// The spacing value of a sheet that shows one 3D area alone.
constexpr double kAbstand3D = 0.025;

// Metres of a margin in hundredths of a millimetre.
double RandMeter(LONG nHundertstelMm)
{
    return nHundertstelMm * 1e-5;
}

constexpr auto& Abschneiden = CArbeitsBlatt::BlattAbbildung::Abschneiden;

// A window context of the sheet while the caller gave none.
class KontextOderFenster
{
public:
    KontextOderFenster(const CArbeitsBlatt& blatt, CDC* pDC) : m_pDC(pDC)
    {
        if (!m_pDC && blatt.GetSafeHwnd())
            m_pDC = &m_pFenster.emplace(const_cast<CArbeitsBlatt*>(&blatt));
    }
    CDC* Get() const { return m_pDC; }

private:
    std::optional<CClientDC> m_pFenster;
    CDC* m_pDC;
};

// The pixel frame of the page on a context: its size and the margins before it.
struct SeitenRahmen
{
    int nBreite = 0;
    int nHoehe = 0;
    int nRandX = 0;
    int nRandY = 0;
    bool bDrucker = false;
};

SeitenRahmen GetSeitenRahmen(const CArbeitsBlatt& blatt, CDC* pDC)
{
    SeitenRahmen r;
    const SIZE seite = blatt.GetSeitenPixel();
    r.nBreite = seite.cx;
    r.nHoehe = seite.cy;
    if (!pDC || !pDC->IsPrinting())
        return r;
    r.bDrucker = true;
    const double k = CArbeitsBlatt::kZollJeMeter;
    const int nDpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    r.nBreite = Abschneiden(nDpiX * blatt.GetBlattBreite() * k);
    r.nHoehe = Abschneiden(nDpiY * blatt.GetBlattHoehe() * k);
    const CPunkt2D raender = blatt.GetDruckRaender();
    r.nRandX = Abschneiden(nDpiX * raender.x * k);
    r.nRandY = Abschneiden(nDpiY * raender.y * k);
    return r;
}

CSize GetClientGroesse(const CArbeitsBlatt& blatt)
{
    // A sheet without a window (an export) shows its page.
    if (!blatt.GetSafeHwnd())
        return CSize(blatt.GetSeitenPixel());
    CRect client;
    blatt.GetClientRect(client);
    return client.Size();
}
} // namespace

void CArbeitsBlatt::SetBlattGroesse(double dBreite, double dHoehe)
{
    m_dBlattBreite = dBreite;
    m_dBlattHoehe = dHoehe;
}

void CArbeitsBlatt::LeseBlattGroesse()
{
    double dBreite = 0.0;
    double dHoehe = 0.0;
    if (CBlattUmgebung::Get().GetSeitenGroesse(m_nDruckModus, dBreite, dHoehe))
        SetBlattGroesse(dBreite, dHoehe);
}

void CArbeitsBlatt::GetBlattEcken(CPunkt2D& untenLinks, CPunkt2D& obenRechts) const
{
    untenLinks = CPunkt2D(0.0, 0.0);
    obenRechts = CPunkt2D(m_dBlattBreite, m_dBlattHoehe);
}

void CArbeitsBlatt::SetSeitePixel(int cx, int cy)
{
    m_nSeitePixelBreite = cx;
    m_nSeitePixelHoehe = cy;
}

CPunkt2D CArbeitsBlatt::GetDruckRaender() const
{
    const CPrinterSettings* pEinstellung = CBlattUmgebung::Get().GetDruckEinstellung(m_nDruckModus);
    if (!pEinstellung)
        return CPunkt2D();
    return CPunkt2D(RandMeter(pEinstellung->m_rcMargins.left), RandMeter(pEinstellung->m_rcMargins.top));
}

BOOL CArbeitsBlatt::IsStiftPlotter() const
{
    const CPrinterSettings* pEinstellung = CBlattUmgebung::Get().GetDruckEinstellung(m_nDruckModus);
    return pEinstellung && pEinstellung->m_nPenPlotter;
}

CArbeitsBlatt::BlattAbbildung CArbeitsBlatt::GetBlattAbbildung(CDC* pDC) const
{
    if (m_FesteAbbildung && pDC == m_pFestDC)
        return *m_FesteAbbildung;
    const double W = m_dBlattBreite;
    const double H = m_dBlattHoehe;
    const SeitenRahmen r = GetSeitenRahmen(*this, pDC);
    BlattAbbildung a;
    a.rx = r.nRandX;
    a.ry = r.nRandY;
    // The half sizes are whole pixels, halved as integers.
    if (m_bSeiteFest)
    {
        a.fx = r.nBreite / W;
        a.fy = r.nHoehe / H;
        a.ox = W * 0.5;
        a.oy = H * 0.5;
        a.hx = r.nBreite / 2;
        a.hy = r.nHoehe / 2;
        return a;
    }
    const double Z = m_dZoom;
    a.ox = m_Mitte.x;
    a.oy = m_Mitte.y;
    if (IsListe())
    {
        const CSize client = GetClientGroesse(*this);
        a.fx = m_nSeitePixelBreite / W * Z;
        a.fy = m_nSeitePixelHoehe / H * Z;
        a.hx = client.cx / 2;
        a.hy = client.cy / 2;
        return a;
    }
    a.fx = r.nBreite / W * Z;
    a.fy = r.nHoehe / H * Z;
    a.hx = r.nBreite / 2;
    a.hy = r.nHoehe / 2;
    return a;
}

POINT CArbeitsBlatt::BlattZuGeraet(CDC* pDC, const CPunkt2D& p) const
{
    return GetBlattAbbildung(pDC)(p);
}

CPunkt2D CArbeitsBlatt::GetZoomPunktPixel() const
{
    if (!IsListe())
        return CBereichsBlatt::GetZoomPunktPixel();
    // As BlattZuGeraet maps a list sheet: its centre at the window's, halved as integers.
    const CSize client = GetClientGroesse(*this);
    return CPunkt2D(client.cx / 2, client.cy / 2);
}

CPunkt2D CArbeitsBlatt::GeraetZuBlatt(CDC* pDC, const POINT& q) const
{
    const double W = m_dBlattBreite;
    const double H = m_dBlattHoehe;
    const SeitenRahmen r = GetSeitenRahmen(*this, pDC);
    double dx = 0.0;
    double dy = 0.0;
    if (r.bDrucker)
    {
        // Scaled by the page's pixels, as the way there is, so that the two are inverse.
        const POINT o = BlattZuGeraet(pDC, m_Mitte);
        dx = (q.x - o.x) * W / r.nBreite;
        dy = (o.y - q.y) * H / r.nHoehe;
    }
    else if (IsListe())
    {
        const CSize client = GetClientGroesse(*this);
        dx = (q.x - client.cx / 2) * W / m_nSeitePixelBreite;
        dy = (client.cy / 2 - q.y) * H / m_nSeitePixelHoehe;
    }
    else
    {
        dx = (q.x - r.nBreite / 2) * W / r.nBreite;
        dy = (r.nHoehe / 2 - q.y) * H / r.nHoehe;
    }
    return m_Mitte + CPunkt2D(dx, dy) * (1.0 / m_dZoom);
}

CRect2D CArbeitsBlatt::GetDruckRechteck(CDC* pDC) const
{
    const CPrinterSettings* pEinstellung = CBlattUmgebung::Get().GetDruckEinstellung(m_nDruckModus);
    const CRect raender = pEinstellung ? pEinstellung->m_rcMargins : CRect(0, 0, 0, 0);
    const double dLinks = RandMeter(raender.left);
    const double dRechts = RandMeter(raender.right);
    const double dOben = RandMeter(raender.top);
    const double dUnten = RandMeter(raender.bottom);
    const double dSeiteBreite = pDC->GetDeviceCaps(HORZSIZE) * 0.001;
    const double dSeiteHoehe = pDC->GetDeviceCaps(VERTSIZE) * 0.001;
    // Each axis at its own density: printers need not have square pixels.
    const double kx = dSeiteBreite > 0.0 ? pDC->GetDeviceCaps(HORZRES) / dSeiteBreite : 0.0;
    const double ky = dSeiteHoehe > 0.0 ? pDC->GetDeviceCaps(VERTRES) / dSeiteHoehe : 0.0;
    const double dBreite = dSeiteBreite - dLinks - dRechts;
    const double dHoehe = dSeiteHoehe - dOben - dUnten;
    return CRect2D(kx * dLinks, ky * dUnten, kx * dLinks + kx * dBreite, ky * dUnten + ky * dHoehe);
}

int CArbeitsBlatt::GetPixelLaenge(CDC* pDC, double dLaenge, BOOL bGeraet) const
{
    const KontextOderFenster dc(*this, pDC);
    if (bGeraet)
    {
        const int nDpi = dc.Get() ? dc.Get()->GetDeviceCaps(LOGPIXELSX) : 96;
        return Abschneiden(nDpi * dLaenge * kZollJeMeter);
    }
    const POINT a = BlattZuGeraet(dc.Get(), CPunkt2D(0.0, 0.0));
    const POINT b = BlattZuGeraet(dc.Get(), CPunkt2D(dLaenge, 0.0));
    return std::abs(b.x - a.x);
}

double CArbeitsBlatt::GetLaenge(CDC* pDC, int nPixel, BOOL bUngezoomt) const
{
    const KontextOderFenster dc(*this, pDC);
    const int nDpi = dc.Get() ? dc.Get()->GetDeviceCaps(LOGPIXELSX) : 96;
    double dLaenge = nPixel / (nDpi * kZollJeMeter);
    // By the zoom itself: a zoom below 1 or between whole numbers counts as it is.
    if (!m_bSeiteFest && !bUngezoomt && m_dZoom > 0.0)
        dLaenge /= m_dZoom;
    return dLaenge;
}

void CArbeitsBlatt::GetSichtbarerBereich(CPunkt2D& untenLinks, CPunkt2D& obenRechts) const
{
    const CSize client = GetClientGroesse(*this);
    const KontextOderFenster dc(*this, nullptr);
    untenLinks = GeraetZuBlatt(dc.Get(), POINT{0, client.cy - 1});
    obenRechts = GeraetZuBlatt(dc.Get(), POINT{client.cx - 1, 0});
}

CPunkt2D CArbeitsBlatt::GetCursorPunkt() const
{
    POINT pt{0, 0};
    GetCursorPos(&pt);
    ScreenToClient(&pt);
    const KontextOderFenster dc(*this, nullptr);
    return GeraetZuBlatt(dc.Get(), pt);
}

CPunkt2D CArbeitsBlatt::GetCursorWeltPunkt(const CArbeitsBereich& bereich) const
{
    return bereich.BlattZuWelt(GetCursorPunkt());
}

CArbeitsBlatt::SeiteFest::SeiteFest(const CArbeitsBlatt& blatt, BOOL bFest)
    : m_Blatt(blatt), m_bVorher(blatt.m_bSeiteFest)
{
    m_Blatt.m_bSeiteFest = bFest ? 1 : 0;
}

CArbeitsBlatt::SeiteFest::~SeiteFest()
{
    m_Blatt.m_bSeiteFest = m_bVorher;
}

CArbeitsBlatt::AbbildungFest::AbbildungFest(const CArbeitsBlatt& blatt, CDC* pDC)
    : m_Blatt(blatt), m_Vorher(blatt.m_FesteAbbildung), m_pVorherDC(blatt.m_pFestDC)
{
    m_Blatt.m_FesteAbbildung.reset();
    const BlattAbbildung abbildung = m_Blatt.GetBlattAbbildung(pDC);
    m_Blatt.m_FesteAbbildung = abbildung;
    m_Blatt.m_pFestDC = pDC;
}

CArbeitsBlatt::AbbildungFest::~AbbildungFest()
{
    m_Blatt.m_FesteAbbildung = m_Vorher;
    m_Blatt.m_pFestDC = m_pVorherDC;
}

void CArbeitsBlatt::SetAnsichtZustand(const CPunkt2D& mitte, double dZoom, int bScrollBars)
{
    m_Mitte = mitte;
    m_dZoom = dZoom;
    AnsichtGeaendert(bScrollBars);
}

void CArbeitsBlatt::MerkeAnsicht(BOOL bMerken, BOOL bAktualisieren)
{
    if (bMerken)
    {
        s_GemerkteAnsicht = {m_Mitte, m_dZoom};
        return;
    }
    // Nothing stored yet: zoom 0 would break every conversion.
    if (!(s_GemerkteAnsicht.dZoom > 0.0))
        return;
    m_Mitte = s_GemerkteAnsicht.mitte;
    m_dZoom = s_GemerkteAnsicht.dZoom;
    if (bAktualisieren)
        OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

void CArbeitsBlatt::SetZoom(double dMassstab)
{
    const CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv || !(dMassstab > 0.0))
        return;
    m_dZoom = pAktiv->GetMassstab() / dMassstab;
    m_bZoomFest = 1;
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}

void CArbeitsBlatt::ZoomToRect(CPunkt2D p1, CPunkt2D p2, BOOL bDekoration)
{
    const double W = m_dBlattBreite;
    const double H = m_dBlattHoehe;
    m_Mitte = (p1 + p2) * 0.5;
    if (bDekoration && HatDekoration())
        p2.x = p1.x + W / (W - GetDekorationBreite()) * (p2.x - p1.x);
    const double dBreite = std::fabs(p2.x - p1.x);
    const double dHoehe = std::fabs(p2.y - p1.y);
    // A box without extent leaves the zoom as it was.
    if (dBreite > 0.0 && dHoehe > 0.0 && m_nSeitePixelBreite > 0 && m_nSeitePixelHoehe > 0)
    {
        const CSize client = GetClientGroesse(*this);
        const double zx = W / dBreite * client.cx / m_nSeitePixelBreite;
        const double zy = H / dHoehe * client.cy / m_nSeitePixelHoehe;
        if (zx > 0.0 && zy > 0.0)
            m_dZoom = zx < zy ? zx : zy;
    }
    AnsichtGeaendert(1);
}

void CArbeitsBlatt::ZoomAlles()
{
    // Zooming only changes the view: a zoom that fails keeps what it set, and the zoom is no longer fixed.
    SwallowExceptions(
        [&]
        {
            // One 3D area alone on the sheet gets the spacing of such a view.
            CArbeitsBereich* pAktiv = GetAktiverBereich();
            const auto nFlaechen =
                std::count_if(m_Bereiche.begin(), m_Bereiche.end(),
                              [](const auto& p) { return IsSichtbar(*p) && !p->IsZusatzBereich(); });
            if (!HatDekoration() && !IsLayout() && nFlaechen == 1 && pAktiv && pAktiv->IsZeichnung3D())
                pAktiv->SetAbstand(kAbstand3D);
            m_Mitte = CPunkt2D(m_dBlattBreite * 0.5, m_dBlattHoehe * 0.5);
            m_dZoom = 1.0;
            MitteZuSeite(m_Mitte);
            AnsichtGeaendert(1);
        });
    m_bZoomFest = 0;
    m_bSeiteFest = 0;
}

CPunkt2D CArbeitsBlatt::FensterUeberSeite() const
{
    if (m_nSeitePixelBreite <= 0 || m_nSeitePixelHoehe <= 0)
        return CPunkt2D();
    const CSize client = GetClientGroesse(*this);
    const double hx = m_dBlattBreite / (2.0 * m_dZoom);
    const double hy = m_dBlattHoehe / (2.0 * m_dZoom);
    return CPunkt2D(hx * (static_cast<double>(client.cx) / m_nSeitePixelBreite - 1.0),
                    hy * (static_cast<double>(client.cy) / m_nSeitePixelHoehe - 1.0));
}

CPunkt2D& CArbeitsBlatt::MitteZuSeite(CPunkt2D& mitte) const
{
    const CPunkt2D v = FensterUeberSeite();
    mitte.x += v.x;
    mitte.y -= v.y;
    return mitte;
}

CPunkt2D& CArbeitsBlatt::MitteZuFenster(CPunkt2D& mitte) const
{
    const CPunkt2D v = FensterUeberSeite();
    mitte.x -= v.x;
    mitte.y += v.y;
    return mitte;
}

void CArbeitsBlatt::AnsichtGeaendert(int bScrollBars)
{
    if (!GetSafeHwnd())
        return;
    if (bScrollBars)
        CBlattUmgebung::Get().SetzeScrollBars(*this);
    if (CArbeitsBereich* pAktiv = GetAktiverBereich())
        CBlattUmgebung::Get().SetAktuelleAnsicht(m_dZoom, pAktiv->BlattZuWelt(m_Mitte));
}

// ---- the zoom commands

void CArbeitsBlatt::OnZoomRahmen()
{
    // The box starts itself and belongs to the tool stack.
    (new CWzBox(ID_BLATT_ZOOM_RAHMEN, this, this))->Start();
}

void CArbeitsBlatt::OnZoomAlles()
{
    ZoomAlles();
    OnUpdate(nullptr, kHinweisZoom, nullptr);
}

void CArbeitsBlatt::OnZoomGroesser()
{
    m_dZoom *= 1.25;
    AnsichtGeaendert(1);
    OnUpdate(nullptr, kHinweisZoom, nullptr);
}

void CArbeitsBlatt::OnZoomKleiner()
{
    m_dZoom *= 0.8;
    AnsichtGeaendert(1);
    OnUpdate(nullptr, kHinweisMittelpunkt, nullptr);
}
