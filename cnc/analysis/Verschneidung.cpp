// The contacts the notch analyses leave over: the piece is intersected with the members that touch
// it in a way no single record describes. The piece becomes the body the members leave of it, and
// the faces each member cut into it become a cut group of their own, which the recognisers of the
// chain then take. A member's first body piece (a trimmed copy the lap notches left) stands for its
// body.
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/bodybooleans/KoerperOperation.h"
#include "model/members/Holz.h"

#include <vector>

namespace
{
// What stands for the member's body in the intersection: its first body piece, else its body.
CHolzMultiPlane* VerschneidungsKoerper(const CHolz& holz)
{
    return holz.GetKoerperListenAnzahl() > 0 ? holz.GetKoerperAusListe(1) : holz.GetKoerper();
}

// The faces of the result that the operation made of the faces of what stood for the member's
// body, each once, as a new group on the body; null when the member left no face in the result.
CRefPointer<CESchnittArr> KontaktGruppe(const CKoerperOperation& operation,
                                        const CHolzMultiPlane* pHolzKoerper, CHolzMultiPlane* pKoerper)
{
    if (!pHolzKoerper)
        return nullptr;
    CRefPointer<CESchnittArr> pGruppe(new CESchnittArr(pKoerper));
    for (int i = 1; i <= pHolzKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = KindCast<CHolzFlaeche>(
                operation.m_dictFlaechenZuordnung.FindeSchluessel(pHolzKoerper->GetFlaeche(i))))
            pGruppe->m_Flaechen.AddUnique(pFlaeche);
    return pGruppe->GetAnzahl() > 0 ? pGruppe : nullptr;
}
} // namespace

void CMaschinenUebergabe::VerschneideMitHoelzern(CESchnittListe& gruppen)
{
    // A member whose contact is a group already is not intersected again.
    const bool bSortiert = SwallowExceptions(
        [&]
        {
            for (int i = m_Verschneidungshoelzer.GetUpperBound(); i >= m_Verschneidungshoelzer.m_nBase; --i)
                if (const CHolz* pHolz = m_Verschneidungshoelzer.GetAt(i);
                    !pHolz || gruppen.BeruehrtHolz(*pHolz))
                    m_Verschneidungshoelzer.RemoveAt(i);
        },
        "CMaschinenUebergabe::VerschneideMitHoelzern");
    if (!bSortiert || !m_pArbeitsKoerper)
        return;
    CKoerperArray stueck(1);
    stueck.Add(m_pArbeitsKoerper);
    // The members' pieces are held here: their arrays are emptied once taken, whatever follows.
    std::vector<CRefPointer<CHolzMultiPlane>> koerper;
    CKoerperArray partner(1);
    for (int i = m_Verschneidungshoelzer.m_nBase; i <= m_Verschneidungshoelzer.GetUpperBound(); ++i)
    {
        CHolz& holz = *m_Verschneidungshoelzer.GetAt(i);
        koerper.emplace_back(VerschneidungsKoerper(holz));
        holz.LeereKoerperListe();
        if (koerper.back())
            partner.Add(koerper.back());
    }
    if (partner.GetSize() == 0)
        return;

    CKoerperOperation operation(&stueck, nullptr, &partner, nullptr);
    CKoerperArray ergebnis(1);
    operation.GetErgebnis(ergebnis);
    CRefPointer<CHolzMultiPlane> pNeu;
    for (int i = 1; i <= ergebnis.GetSize(); ++i)
    {
        auto* pTeil = KindCast<CHolzMultiPlane>(ergebnis.GetAt(i));
        if (!pTeil)
            continue;
        CHolz::UebernehmeFlaechenArten(*pTeil, operation, *m_pArbeitsKoerper, CHolz::kKervenFlaeche);
        if (!pNeu)
            pNeu = pTeil;
        else
            pNeu->UebernehmeKopien(pTeil);
    }
    if (!pNeu)
        ThrowNullPointer();
    m_pArbeitsKoerper = pNeu;
    m_pAktuellerKoerper = pNeu;

    for (const CRefPointer<CHolzMultiPlane>& pHolzKoerper : koerper)
        if (const CRefPointer<CESchnittArr> pGruppe = KontaktGruppe(operation, pHolzKoerper, pNeu))
        {
            if (pGruppe->GetAnzahl() == 1)
                pGruppe->ErweitereUmNachbarn();
            gruppen.Add(pGruppe);
        }
    gruppen.EntferneDoppelte();
}
