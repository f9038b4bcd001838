// A hipped roof's rafters for the benches: the roof of a plan, every side at 45°, its planes filed
// in the carrier body under a side each, every plane's rafters 0.1 × 0.18 distributed at 0.7.
#pragma once

#include "BenchSpeicher.h"
#include "DachAusEcken.h"
#include "GliedSchritt.h"

#include "core/RefObjectArray.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/positions/HolzMuster.h"
#include "model/roof/PlaneBuilder.h"

#include <memory>
#include <utility>
#include <vector>

namespace sparren_teilungen
{
constexpr double kBreite = 0.1;
constexpr double kStaerke = 0.18;
constexpr double kAbstand = 0.7;

// The roof's planes in the carrier body with their rafter divisions and rafters; the carrier body is
// the one the rafters' steps reach.
class CSparrenDach : public CTraegerUmgebung
{
public:
    explicit CSparrenDach(const std::vector<CPunkt>& plan)
    {
        Host();
        const std::unique_ptr<CAusmittlung> pDach = DachAusEcken(plan, 45.0);
        pDach->Berechne(1, nullptr);
        CSimplePlaneMultiPlane dachflaechen;
        CPlaneBuilder(*pDach).Baue(&dachflaechen, CPlaneBuilder::Offen);
        CTraegerUmgebung::Install(this);
        m_pMuster->SetQuerschnitt(kBreite, kStaerke);
        for (int i = 1; i <= dachflaechen.GetAnzahlFlaechen(); ++i)
        {
            m_Seiten.Add(new CKennungsObject);
            CKennungsObject* pSeite = m_Seiten.GetAt(m_Seiten.GetUpperBound());
            m_pKoerper->ZuordnenFlaeche(pSeite, *dachflaechen.GetFlaeche(i), FALSE);
            const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pSeite);
            CTraegerFlaeche* pFlaeche = pListe ? pListe->GetAt(pListe->m_nBase) : nullptr;
            if (!pFlaeche)
                continue;
            pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
            Verteile(*pFlaeche);
        }
    }
    ~CSparrenDach() override { CTraegerUmgebung::Install(nullptr); }
    CSparrenDach(const CSparrenDach&) = delete;
    CSparrenDach& operator=(const CSparrenDach&) = delete;

    CTraegerMultiPlane* GetTraegerMultiPlane() const override { return m_pKoerper; }

    Glieder sparren;
    // Each roof plane with the rafter division on it.
    std::vector<std::pair<CTraegerFlaeche*, CTeilung*>> teilungen;

private:
    void Verteile(CTraegerFlaeche& flaeche)
    {
        // A roof plane's reference point lies on it, as the roof computation drops it plumb onto
        // its plane; the planes built here keep the plan's origin.
        CPunkt bezug = flaeche.GetBezugspunkt();
        flaeche.ProjiziereLotrecht(bezug);
        flaeche.SetBezugspunkt(bezug);
        CRefPointer<CTeilung> pTeilung(new CTeilung(m_pMuster, &flaeche, kAbstand, 0, FALSE));
        VerteileGlieder(*pTeilung, flaeche, sparren);
        m_Teilungen.Add(pTeilung);
        teilungen.emplace_back(&flaeche, pTeilung);
    }

    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    CRefPointer<CSparren> m_pMuster{new CSparren};
    CRefObjectArray<CKennungsObject> m_Seiten;
    CRefObjectArray<CTeilung> m_Teilungen;
};

} // namespace sparren_teilungen
