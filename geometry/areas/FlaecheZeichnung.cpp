#include "geometry/areas/FlaecheZeichnung.h"

#include "geometry/SetElemente.h"
#include "geometry/ZeichenBereich.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/solids/MultiPlane.h"

#include <utility>

namespace
{
FlaechenGrafikFabrik g_fabrik = nullptr;
const CKoerperGrafik* g_pKoerperGrafik = nullptr;

// The largest extent a drawn area may have; a larger one comes from a broken projection.
constexpr double dGroessteAusdehnung = 100.0;

// Calls f with the start and end point of every edge of every curve, each seen along its curve
// without turning an edge that another curve shares.
template <class F> void FuerJedeKanteMitEnden(const CFlaeche& flaeche, F f)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = flaeche.GetKurve(k))
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
            {
                const CObjKante* e = pKurve->GetKante(j, TRUE);
                const CPunkt* pAnfang = e->GetAnfangsPunkt(pKurve);
                const CPunkt* pEnde = e->GetEndPunkt(pKurve);
                if (pAnfang != nullptr && pEnde != nullptr)
                    f(*pAnfang, *pEnde);
            }
}

// The rectangle around points projected into an area, grown from the first point taken.
class CProjektionsRahmen
{
public:
    CProjektionsRahmen(const CZeichenBereich& bereich, CRect2D& rechteck)
        : m_Bereich(bereich), m_Rechteck(rechteck)
    {
    }
    void Nimm(const CPunkt& p)
    {
        CPunkt2D q;
        m_Bereich.Projiziere(q, &p);
        if (m_bErster)
            m_Rechteck.Set(q, q);
        else
            m_Rechteck.Erweitere(q);
        m_bErster = false;
    }

private:
    const CZeichenBereich& m_Bereich;
    CRect2D& m_Rechteck;
    bool m_bErster = true;
};
} // namespace

void SetFlaechenGrafikFabrik(FlaechenGrafikFabrik fabrik)
{
    g_fabrik = fabrik;
}

const CKoerperGrafik* CKoerperGrafik::Install(const CKoerperGrafik* pGrafik)
{
    return std::exchange(g_pKoerperGrafik, pGrafik);
}

const CKoerperGrafik* CKoerperGrafik::Get()
{
    return g_pKoerperGrafik;
}

BOOL GetProjektionsRechteckKoerper(const CMultiPlane& koerper, const CZeichenBereich& bereich,
                                   CRect2D& rechteck)
{
    rechteck.SetLeer();
    if (koerper.GetGeoSet() == nullptr)
        return FALSE;
    CProjektionsRahmen rahmen(bereich, rechteck);
    for (const CObjPunkt* p : SetElemente(koerper.GetPunktSet()))
        if (p->IsKantenEnde())
            rahmen.Nimm(*p);
    return !rechteck.IsLeer();
}

BOOL GetProjektionsRechteckFlaeche(const CFlaeche* pFlaeche, const CZeichenBereich* pBereich,
                                   CRect2D& rechteck)
{
    if (pFlaeche != nullptr && pBereich != nullptr)
    {
        rechteck.SetLeer();
        CProjektionsRahmen rahmen(*pBereich, rechteck);
        FuerJedeKanteMitEnden(*pFlaeche, [&](const CPunkt& anfang, const CPunkt&) { rahmen.Nimm(anfang); });
        if (rechteck.GetMaxAusdehnung() > dGroessteAusdehnung)
            rechteck.SetLeer();
    }
    return !rechteck.IsLeer();
}

int ZeichneFlaechenKanten(const CFlaeche& flaeche, CZeichenBereich& bereich, CDC* pDC)
{
    FuerJedeKanteMitEnden(flaeche,
                          [&](const CPunkt& anfang, const CPunkt& ende)
                          {
                              bereich.ZeichneLinie(anfang, ende, pDC, CZeichenBereich::kKeinStift, FALSE,
                                                   CZeichenBereich::kStiftfarbe);
                          });
    return 1;
}

BOOL GetPickAbstandFlaeche(CFlaeche& flaeche, const CZeichenBereich* pBereich, const CPunkt2D* pPunkt,
                           double* pAbstand)
{
    if (g_fabrik == nullptr)
        return FALSE;
    const CRefPointer<CFlaechenGrafik> grafik(g_fabrik(5, 1, &flaeche, nullptr));
    return grafik != nullptr && grafik->GetAbstand(pBereich, pPunkt, pAbstand);
}
