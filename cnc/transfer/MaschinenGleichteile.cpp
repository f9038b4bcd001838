/*
 * Sorts members into groups of identical parts by letting a machine writer number them in a trial
 * run. Gruppiere prepares the members, runs the writer over them and turns the numbers it leaves
 * on them into group numbers.
 */
#include "cnc/transfer/MaschinenGleichteile.h"

#include "cnc/writers/MaschinenSchreiber.h"
#include "model/members/Holz.h"

#include <map>

namespace
{
class CMaschinenGleichteilAnalyse : public CGleichteilAnalyse
{
public:
    std::vector<int> Gruppiere(const std::vector<CHolz*>& hoelzer) override
    {
        // Members without a body keep group 0, and so do all members when the writer's run fails.
        std::vector<int> gruppen(hoelzer.size(), 0);
        const CRefPointer<CHundegger_K2_5Achser_Uebergabe> pPruefung(new CHundegger_K2_5Achser_Uebergabe);
        pPruefung->m_bNummerierungslauf = 1;
        for (CHolz* pHolz : hoelzer)
            if (pHolz->GetKoerper())
            {
                // Numbers left from an earlier run would otherwise be read as results of this one.
                for (int i = 1; i <= pHolz->GetTeilAnzahl(); ++i)
                    pHolz->SetZweiteNummer(0, i);
                pHolz->NeueMaschinenListe();
                pPruefung->m_Hoelzer.Add(pHolz);
            }
        if (pPruefung->m_Hoelzer.GetSize() == 0 || !pPruefung->Uebergeben(nullptr))
            return gruppen;
        // The check numbers in the order the members first carry them are the groups 1, 2, …
        std::map<int, int> gruppeDerNummer;
        for (std::size_t i = 0; i < hoelzer.size(); ++i)
        {
            if (!hoelzer[i]->GetKoerper())
                continue;
            const int nNummer = hoelzer[i]->GetZweiteNummer(1);
            // emplace leaves a known number's group untouched. Check numbers 7, 3, 7 give the
            // groups 1, 2, 1.
            const auto [it, bNeu] =
                gruppeDerNummer.emplace(nNummer, static_cast<int>(gruppeDerNummer.size()) + 1);
            gruppen[i] = it->second;
        }
        for (CHolz* pHolz : hoelzer)
            pHolz->LoescheMaschinenListe();
        return gruppen;
    }
};
} // namespace

std::unique_ptr<CGleichteilAnalyse> CMaschinenGleichteilDienste::ErzeugeAnalyse() const
{
    return std::make_unique<CMaschinenGleichteilAnalyse>();
}
