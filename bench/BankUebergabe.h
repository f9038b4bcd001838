// The machine transfer's writer of the benches: it writes nothing, counts the pieces it is handed
// and their records, and keeps its error file in the folder given.
#pragma once

#include "cnc/transfer/MaschinenUebergabe.h"
#include "model/members/Holz.h"

namespace bank_uebergabe
{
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
} // namespace bank_uebergabe
