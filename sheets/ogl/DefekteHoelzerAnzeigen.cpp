#include "sheets/ogl/DefekteHoelzerAnzeigen.h"

#include "core/iter/SimpleIter.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/BefehlsFehler.h"

#include <vector>

namespace
{
// What a mark changed on one member.
struct SMarke
{
    CPtr<CHolz> pHolz;
    // The display bits the mark set; bits the member had before are not the mark's.
    DWORD dwBits = 0;
    bool bStift = false;
    WORD wStiftVorher = CGraphObjDaten::kVomOwner;
};

std::vector<SMarke>& Marken()
{
    static std::vector<SMarke> marken;
    return marken;
}

// Sets the bits the member lacks and notes them in the mark.
void SetzeBits(CHolz& holz, DWORD dwBits, SMarke& marke)
{
    marke.dwBits = dwBits & ~holz.GetStatus();
    holz.SetStatusBit(marke.dwBits);
}

// The member's own hidden bit is cleared while its body is tested (a hidden member answers no
// body) and comes back as it was, whatever its owners show.
class CKoerperFreigabe
{
public:
    explicit CKoerperFreigabe(CHolz& holz) : m_Holz(holz), m_bVerborgen(holz.IstVerborgen())
    {
        if (m_bVerborgen)
            m_Holz.ClearStatusBit(CHolz::kVerborgen);
    }
    ~CKoerperFreigabe()
    {
        if (m_bVerborgen)
            m_Holz.SetStatusBit(CHolz::kVerborgen);
    }
    CKoerperFreigabe(const CKoerperFreigabe&) = delete;
    CKoerperFreigabe& operator=(const CKoerperFreigabe&) = delete;

private:
    CHolz& m_Holz;
    const bool m_bVerborgen;
};

void Markiere(CHolz& holz)
{
    const CKoerperFreigabe freigabe(holz);
    CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return;
    SMarke marke;
    marke.pHolz = &holz;
    if (pKoerper->IsGeschlossen())
        SetzeBits(holz, Defekte_Hoelzer_Anzeigen::kGeschlossen, marke);
    else
    {
        SetzeBits(holz, Defekte_Hoelzer_Anzeigen::kDefekt, marke);
        marke.bStift = true;
        marke.wStiftVorher = holz.GetGraphObjDaten()->m_Stift;
        holz.SetStift(Defekte_Hoelzer_Anzeigen::kStiftDefekt);
    }
    Marken().push_back(marke);
}
} // namespace

Defekte_Hoelzer_Anzeigen::Defekte_Hoelzer_Anzeigen(CArbeitsBlatt* pBlatt, CArbeitsBereich*)
{
    try
    {
        MarkenEntfernen();
        for (CTypIter<CHolz> hoelzer(TRUE); CHolz* pHolz = hoelzer.GetNext();)
            Markiere(*pHolz);
        if (pBlatt)
            pBlatt->OnUpdate(nullptr, CArbeitsBlatt::kHinweisNeuAufbau, nullptr);
    }
    catch (...)
    {
        // The user pressed F4 for these marks: the failure is told, with its place under /CATCH.
        MeldeBefehlsFehler(
            "Fehler in Defeckte_Hoelzer_Anzeigen::Defekte_Hoelzer_Anzeigen(const CArbeitsBlatt* "
            "_pBlatt , CArbeitsBereich* _pBereich)");
    }
}

void Defekte_Hoelzer_Anzeigen::MarkenEntfernen()
{
    std::vector<SMarke> marken;
    marken.swap(Marken());
    for (const SMarke& marke : marken)
    {
        CHolz* pHolz = marke.pHolz;
        if (!pHolz)
            continue;
        pHolz->ClearStatusBit(marke.dwBits);
        if (marke.bStift && pHolz->GetGraphObjDaten()->m_Stift == kStiftDefekt)
            pHolz->SetStift(marke.wStiftVorher);
    }
}
