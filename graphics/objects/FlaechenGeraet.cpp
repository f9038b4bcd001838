#include "graphics/objects/FlaechenGeraet.h"

#include "geometry/ZeichenBereich.h"
#include "geometry/areas/Flaeche.h"
#include "platform/gdi/DC.h"

#include <algorithm>
#include <limits>

std::vector<POINT> GeraeteEcken(const CKurve& kurve, const CZeichenBereich& bereich)
{
    std::vector<POINT> ecken;
    ecken.reserve(static_cast<std::size_t>(kurve.GetAnzahlKanten()));
    // Each corner as seen from the curve, without turning an edge that another curve shares.
    for (int i = 1; i <= kurve.GetAnzahlKanten(); ++i)
        if (const CObjKante* e = kurve.GetKante(i, TRUE))
            if (const CPunkt* p = e->GetAnfangsPunkt(&kurve))
                ecken.push_back(bereich.ModellZuGeraet(*p));
    return ecken;
}

void FuelleFlaeche(const CFlaeche& flaeche, const CZeichenBereich& bereich, CDC& dc, COLORREF farbe)
{
    // One polygon under the alternate rule: the outer curve, then each hole reached from the first
    // vertex and left back to it. The way there and back cancels, so each hole is cut out.
    std::vector<POINT> polygon;
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = flaeche.GetKurve(k);
        if (!pKurve)
            continue;
        std::vector<POINT> ring = GeraeteEcken(*pKurve, bereich);
        if (ring.size() < 3)
            continue;
        ring.push_back(ring.front());
        polygon.insert(polygon.end(), ring.begin(), ring.end());
        if (polygon.size() > ring.size())
            polygon.push_back(polygon.front());
    }
    if (polygon.size() < 4)
        return;
    CBrush pinsel(farbe);
    CBrush* pAlterPinsel = dc.SelectObject(&pinsel);
    CGdiObject* pAlterStift = dc.SelectStockObject(NULL_PEN);
    const int nAlterModus = dc.SetPolyFillMode(ALTERNATE);
    dc.Polygon(polygon.data(), static_cast<int>(polygon.size()));
    dc.SetPolyFillMode(nAlterModus);
    dc.SelectObject(pAlterStift);
    dc.SelectObject(pAlterPinsel);
}

void CFlaechenPickRegion::Aktualisiere(std::vector<POINT> ecken)
{
    const auto gleich = [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; };
    if (m_bGebaut && std::equal(ecken.begin(), ecken.end(), m_Ecken.begin(), m_Ecken.end(), gleich))
        return;
    m_Ecken = std::move(ecken);
    constexpr LONG kGross = std::numeric_limits<LONG>::max(), kKlein = std::numeric_limits<LONG>::min();
    m_Box = {kGross, kGross, kKlein, kKlein};
    for (const POINT& p : m_Ecken)
    {
        m_Box.left = std::min(m_Box.left, p.x);
        m_Box.top = std::min(m_Box.top, p.y);
        m_Box.right = std::max(m_Box.right, p.x);
        m_Box.bottom = std::max(m_Box.bottom, p.y);
    }
    m_bGebaut = true;
}

bool CFlaechenPickRegion::Enthaelt(POINT p) const
{
    if (!m_bGebaut || !PtInRect(&m_Box, p))
        return false;
    // The winding number round the pixel's centre, so that a face zoomed to millions of pixels is
    // tested without a raster of them.
    const double x = p.x + 0.5, y = p.y + 0.5;
    int nUmlauf = 0;
    for (std::size_t i = 0, n = m_Ecken.size(); i < n; ++i)
    {
        const POINT& a = m_Ecken[i];
        const POINT& b = m_Ecken[(i + 1) % n];
        const double dSeite = (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
        if (a.y <= y && b.y > y && dSeite > 0)
            ++nUmlauf;
        else if (a.y > y && b.y <= y && dSeite < 0)
            --nUmlauf;
    }
    return nUmlauf != 0;
}
