// The members of a hipped roof for the machine transfer's benches: the rafters of its planes (those
// at the hips and valleys cut short as jack rafters) and its hip and valley rafters, every side at
// 45°; and a writer that writes nothing, its error file in the bench's folder.
#pragma once

#include "GratDach.h"
#include "SparrenTeilungen.h"

#include "cnc/transfer/MaschinenUebergabe.h"

#include <vector>

namespace dach_hoelzer
{
struct SDachHoelzer
{
    explicit SDachHoelzer(const std::vector<CPunkt>& plan) : sparren(plan), grate(plan) {}

    // The members given their bodies (a rafter position in a corner of a plane may make none); false
    // when a hip or valley rafter got none.
    bool BaueKoerper(CHolzAusmittlung& ausmittlung) const
    {
        GliedSchritte(sparren.sparren, ausmittlung);
        return grate.BaueKoerper(ausmittlung);
    }
    // The members with a body.
    std::vector<CHolz*> Hoelzer() const
    {
        std::vector<CHolz*> hoelzer;
        for (const auto& pGlied : sparren.sparren)
            if (pGlied->holz->GetKoerper())
                hoelzer.push_back(pGlied->holz);
        for (const auto& pGrat : grate.grate)
            hoelzer.push_back(pGrat->holz);
        return hoelzer;
    }

    sparren_teilungen::CSparrenDach sparren;
    grat_dach::SDach grate;
};

// A writer that writes nothing; it counts the pieces it is handed and their records.
class CBankUebergabe : public CMaschinenUebergabe
{
public:
    explicit CBankUebergabe(const CString& ordner)
    {
        m_nFamilie = kFamilieK1;
        m_strDatenPfad = ordner;
    }

    BOOL BearbeitungMoeglich(int) override { return TRUE; }
    BOOL DateienOeffnen() override { return TRUE; }
    BOOL ZielpfadPruefen() override { return TRUE; }
    void HolzlaufBeginnen() override {}
    void Schreiben() override {}
    BOOL Abschliessen() override { return TRUE; }
    void NeuerHolzDatensatz() override { ++m_nStuecke; }
    void HolzAbschliessen() override
    {
        if (const CMaschinenSaetze* pListe = GetMaschinenListe())
            m_nSaetze += pListe->size();
    }

    // The member made current with a new record list, its bevels, cut groups through the
    // recogniser chain, the rest groups broken up and its drilling records, as the member pass
    // analyses a piece; the records it made, the list gone again.
    std::size_t Analysiere(CHolz& holz)
    {
        SetzeAktuellesHolz(&holz);
        holz.NeueMaschinenListe();
        AnalysiereHolz();
        ErzeugeBohrungen();
        const std::size_t nSaetze = holz.GetMaschinenListe()->size();
        holz.LoescheMaschinenListe();
        SetzeAktuellesHolz(nullptr);
        return nSaetze;
    }

    std::size_t m_nStuecke = 0;
    std::size_t m_nSaetze = 0;
};
} // namespace dach_hoelzer
