// The hip and valley rafters of a roof for the benches: the roof of a plan, every side hipped at 45°
// from its eaves, and on every inclined line two of its planes share a hip or valley rafter 0.12 ×
// 0.24, positioned on the line between the strips of half its width beside it on its two planes.
#pragma once

#include "DachAusEcken.h"

#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/PlaneBuilder.h"
#include "model/roofmembers/GratSparren.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace grat_dach
{
inline constexpr double kBreite = 0.12;
inline constexpr double kHoehe = 0.24;

// The corners of a roof plane's outline, in their order.
inline std::vector<CPunkt> Umriss(const CTraegerFlaeche& flaeche)
{
    CArray<CPunkt*> punkte;
    flaeche.GetPunkte(punkte);
    std::vector<CPunkt> ecken;
    for (INT_PTR i = 0; i < punkte.GetSize(); ++i)
    {
        ecken.push_back(*punkte[i]);
        delete punkte[i];
    }
    return ecken;
}

// The strip of half the member's width beside the line from a (low) to b on the plane, facing up.
// The plane's outline runs along r on the line and counter-clockwise about its normal: the plane
// lies to the left of r.
inline CRefPointer<CTraegerFlaeche> Streifen(const CPunkt& a, const CPunkt& b, const CPunkt& r,
                                             const CTraegerFlaeche& ebene)
{
    CPunkt e = b - a;
    e.Normiere();
    CPunkt quer = ebene.GetNormale()->Kreuzprodukt(r);
    quer.Normiere();
    const CPunkt w = (kBreite / 2) * quer;
    std::vector<CPunkt> ecken{a, b, b + w, a + w};
    if (e.Kreuzprodukt(quer).z < 0)
        ecken = {a, a + w, b + w, b};
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pStreifen(new CTraegerFlaeche);
    pStreifen->SetPunkteBereinigt(punkte, TRUE);
    pStreifen->SetNummer(1);
    return pStreifen;
}

// A hip or valley rafter: its pattern, its position on the line, its member and its two planes.
struct SGrat
{
    CRefPointer<CGratSparren> muster{new CGratSparren};
    CRefPointer<CKantenPosition> position;
    CRefPointer<CHolz> holz;
    CTraegerArray traeger;
};

struct SDach
{
    CTraegerArray flaechen;
    std::vector<std::unique_ptr<SGrat>> grate;

    explicit SDach(const std::vector<CPunkt>& plan)
    {
        const std::unique_ptr<CAusmittlung> pDach = DachAusEcken(plan, 45.0);
        pDach->Berechne(1, nullptr);
        CSimplePlaneMultiPlane dachflaechen;
        CPlaneBuilder(*pDach).Baue(&dachflaechen, CPlaneBuilder::Offen);
        std::vector<std::vector<CPunkt>> umrisse;
        for (int i = 1; i <= dachflaechen.GetAnzahlFlaechen(); ++i)
        {
            CRefPointer<CTraegerFlaeche> pFlaeche;
            BildeTraegerFlaecheAusFlaeche(pFlaeche, *dachflaechen.GetFlaeche(i));
            if (!pFlaeche)
                continue;
            flaechen.Add(pFlaeche);
            umrisse.push_back(Umriss(*pFlaeche));
        }
        // Every inclined line two planes share is a hip or a valley.
        for (std::size_t i = 0; i < umrisse.size(); ++i)
            for (std::size_t k = 0; k < umrisse[i].size(); ++k)
            {
                const CPunkt& a = umrisse[i][k];
                const CPunkt& b = umrisse[i][(k + 1) % umrisse[i].size()];
                if (std::fabs(a.z - b.z) < 1e-6)
                    continue;
                for (std::size_t j = i + 1; j < umrisse.size(); ++j)
                    for (std::size_t m = 0; m < umrisse[j].size(); ++m)
                    {
                        const CPunkt& c = umrisse[j][m];
                        const CPunkt& d = umrisse[j][(m + 1) % umrisse[j].size()];
                        if ((c == a && d == b) || (c == b && d == a))
                            Neu(a, b, d - c, *flaechen.GetAt(static_cast<int>(i) + 1),
                                *flaechen.GetAt(static_cast<int>(j) + 1));
                    }
            }
    }

    // The line from a to b runs so along side A's outline, and against side B's.
    void Neu(CPunkt a, CPunkt b, const CPunkt& rB, const CTraegerFlaeche& seiteA,
             const CTraegerFlaeche& seiteB)
    {
        const CPunkt rA = b - a;
        if (a.z > b.z)
            std::swap(a, b);
        auto& grat = *grate.emplace_back(std::make_unique<SGrat>());
        grat.traeger.Add(Streifen(a, b, rA, seiteA));
        grat.traeger.Add(Streifen(a, b, rB, seiteB));
        grat.muster->SetQuerschnitt(kBreite, kHoehe);
        SetzeGesetzt(grat.muster->m_QuerschnittBeibehalten, 0);
        CTraegerKante* pLinie = nullptr;
        for (CTraegerKante* pKante : grat.traeger.GetAt(1)->GetTraegerKanten())
            if ((*pKante->GetAnfangsPunkt() == a && *pKante->GetEndPunkt() == b) ||
                (*pKante->GetAnfangsPunkt() == b && *pKante->GetEndPunkt() == a))
                pLinie = pKante;
        grat.position = new CKantenPosition(grat.muster, pLinie, FALSE, nullptr);
        CPunkt x = b - a;
        x.Normiere();
        CPunkt y = CPunkt(0, 0, 1).Kreuzprodukt(x);
        y.Normiere();
        grat.position->SetRahmen({x, y, x.Kreuzprodukt(y), a});
        grat.holz = new CHolz(grat.position, 0);
    }
    // Every hip and valley rafter given its body, as the member core builds it; false when one
    // got none.
    bool BaueKoerper(CHolzAusmittlung& ausmittlung) const
    {
        for (const std::unique_ptr<SGrat>& pGrat : grate)
        {
            pGrat->muster->ErhoeheQuerschnitt(pGrat->traeger, *pGrat->position);
            if (!ausmittlung.Ausmitteln(*pGrat->holz, pGrat->traeger))
                return false;
            pGrat->muster->KoerperNachbearbeiten(*pGrat->position, *pGrat->holz);
        }
        return true;
    }
};
} // namespace grat_dach
