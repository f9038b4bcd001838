// The computation's queries for the phases: the roof planes beside a ridge line, the rafter
// divisions that follow others, and the divisions of a plane's identity.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/Teilung.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/object/FirstLinie.h"
#include "model/computation/sets/GesbeFlaArten.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// ---- ridge lines

BOOL sFirstKante::Enthaelt(const CTraegerKante* pKante) const
{
    return std::find(kanten.begin(), kanten.end(), pKante) != kanten.end();
}

const sFirstKante* FindeFirstLinie(const std::vector<std::unique_ptr<sFirstKante>>& linien,
                                   const CTraegerKante* pKante)
{
    for (const std::unique_ptr<sFirstKante>& pLinie : linien)
        if (pLinie && pLinie->Enthaelt(pKante))
            return pLinie.get();
    return nullptr;
}

namespace
{
// The two carrier planes beside the edge, the one its boundary runs along first.
bool NachbarTraeger(const CTraegerKante& kante, CTraegerFlaeche*& pLinks, CTraegerFlaeche*& pRechts)
{
    CFlaeche* p1 = nullptr;
    CFlaeche* p2 = nullptr;
    if (!GetNachbarFlaechen(p1, p2, kante))
        return false;
    pLinks = dynamic_cast<CTraegerFlaeche*>(p1);
    pRechts = dynamic_cast<CTraegerFlaeche*>(p2);
    return pLinks && pRechts;
}

// The planes of the plane's roof set for the stage; false when the set cannot be made.
bool SammleDachSet(CTraegerFlaeche* pFlaeche, DWORD dwStufe, CTraegerArray& flaechen)
{
    CGesbeFla_Dach set;
    if (!set.Init(pFlaeche, dwStufe))
        return false;
    flaechen.Uebernehme(set, FALSE);
    return true;
}
} // namespace

void CGesamtBerechnung::GetFirstNachbarFlaechen(CTraegerArray& links, CTraegerArray& rechts,
                                                CTraegerKante& kante)
{
    constexpr DWORD kStufeNachbarn = 600;
    CTraegerFlaeche* pLinks = nullptr;
    CTraegerFlaeche* pRechts = nullptr;
    CTraegerArray eigene;
    if (!NachbarTraeger(kante, pLinks, pRechts) ||
        !SammleDachSet(pLinks, CGesbeFla::kStufeUebernehmen, eigene) ||
        !SammleDachSet(pRechts, CGesbeFla::kStufeUebernehmen, eigene))
        return;
    const sFirstKante* pLinie = FindeFirstLinie(m_FirstLinien, &kante);
    if (!pLinie)
        return;
    for (CTraegerKante* pAndere : pLinie->kanten)
    {
        if (!pAndere || pAndere == &kante)
            continue;
        pAndere->Ausrichten();
        CTraegerFlaeche* pSeiten[2] = {nullptr, nullptr};
        if (!NachbarTraeger(*pAndere, pSeiten[0], pSeiten[1]))
            continue;
        CTraegerArray* ziele[2] = {&links, &rechts};
        for (int i = 0; i < 2; ++i)
        {
            CTraegerArray neue;
            if (eigene.Enthaelt(pSeiten[i]) || !SammleDachSet(pSeiten[i], kStufeNachbarn, neue))
                continue;
            // Each plane once: the ridge purlin sits between the two sets.
            for (int k = neue.m_nBase; k <= neue.GetUpperBound(); ++k)
                if (!ziele[i]->Enthaelt(neue.GetAt(k)))
                    ziele[i]->Add(neue.GetAt(k));
        }
    }
}

// ---- divisions that follow others

namespace
{
bool IstGesetzt(const Int& wert)
{
    return wert.m_Value != 0;
}

// The planes beyond the shared edges, each under the identity of the plane on the edge's near
// side, in the edges' order; an edge between two planes of one identity has its plane Q beyond.
using JenseitsDerKanten = std::unordered_map<const CKennungsObject*, std::vector<const CTraegerFlaeche*>>;

JenseitsDerKanten Jenseits(CTraegerMultiPlane& traeger)
{
    JenseitsDerKanten jenseits;
    for (CObjKante* pObjKante : SetElemente(traeger.GetKantenSet()))
        if (auto* pKante = dynamic_cast<CTraegerKante*>(pObjKante);
            pKante && pKante->IsNachbarKante() && pKante->GetFlaecheP() && pKante->GetFlaecheQ())
        {
            const CTraegerFlaeche* pP = pKante->GetFlaecheP();
            const CTraegerFlaeche* pQ = pKante->GetFlaecheQ();
            const CKennungsObject* pKennungP = pP->GetKennungsObjekt();
            const CKennungsObject* pKennungQ = pQ->GetKennungsObjekt();
            if (pKennungP)
                jenseits[pKennungP].push_back(pQ);
            if (pKennungQ && pKennungQ != pKennungP)
                jenseits[pKennungQ].push_back(pP);
        }
    return jenseits;
}

// The planes across the plane's shared edges, the edges read as they lie: the plane on an edge's
// other side is the same whichever way the edge runs, so asking need not turn it.
void NachbarnAmOrt(const CTraegerFlaeche& flaeche, std::vector<const CTraegerFlaeche*>& nachbarn)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = flaeche.GetKurve(k))
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
                if (const auto* pKante = dynamic_cast<const CTraegerKante*>(pKurve->GetKante(j, TRUE));
                    pKante && pKante->IsNachbarKante() && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
                {
                    const CTraegerFlaeche* pP = pKante->GetFlaecheP();
                    if (const CTraegerFlaeche* pNachbar = pP == &flaeche ? pKante->GetFlaecheQ() : pP)
                        nachbarn.push_back(pNachbar);
                }
}

// The divisions the division links to, as CTeilung::FindeTeilung finds them: those on the neighbouring planes
// of its planes, and those beyond the shared edges that have one of its planes on one side.
template <class F>
void FolgeVerweisen(const CTeilungsFolge& folge, const CTeilung& teilung, const JenseitsDerKanten* pJenseits,
                    F erreiche)
{
    const CTraegerFlaeche* pEigene = teilung.GetTraegerFlaeche();
    if (const CTraegerPtrArray* pFlaechen = CTraegerMultiPlane::GetKennungsListe(pEigene))
        for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
        {
            std::vector<const CTraegerFlaeche*> nachbarn;
            if (const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i))
                NachbarnAmOrt(*pFlaeche, nachbarn);
            for (const CTraegerFlaeche* pNachbar : nachbarn)
                if (pNachbar != pEigene)
                    erreiche(folge.GetTeilungAuf(pNachbar), &CTeilungsOptionen::m_Nachbarn);
        }
    if (!pJenseits)
        return;
    if (const auto it = pJenseits->find(pEigene->GetKennungsObjekt()); it != pJenseits->end())
        for (const CTraegerFlaeche* pJenseitig : it->second)
            erreiche(folge.GetTeilungAuf(pJenseitig), &CTeilungsOptionen::m_UeberKanten);
}

// Marks, from the listed divisions on, every division that a listed or marked one reaches: through
// its neighbours when it follows neighbours, across edges when it follows those. Only the divisions
// reached are asked for their links, each once, so the work grows with what is reached. The marked
// ones in store order.
std::vector<CTeilung*> MarkiereErreichte(const CTeilungsFolge& folge, const std::vector<CTeilung*>& folgende,
                                         const Feld_Ptr<CTeilung>& gelistet,
                                         const JenseitsDerKanten* pJenseits)
{
    std::unordered_set<std::ptrdiff_t> bekannt;
    std::vector<const CTeilung*> offen;
    for (int i = gelistet.m_nBase; i <= gelistet.GetUpperBound(); ++i)
        if (const std::ptrdiff_t n = folge.IndexOf(gelistet.GetAt(i)); n >= 0 && bekannt.insert(n).second)
            offen.push_back(gelistet.GetAt(i));
    std::vector<std::ptrdiff_t> markiert;
    const auto erreiche = [&](const CTeilung* pZiel, Int CTeilungsOptionen::*pFolgt)
    {
        if (const std::ptrdiff_t n = folge.IndexOf(pZiel);
            n >= 0 && !bekannt.count(n) && IstGesetzt(pZiel->GetOptionen().*pFolgt))
        {
            bekannt.insert(n);
            markiert.push_back(n);
            offen.push_back(pZiel);
        }
    };
    while (!offen.empty())
    {
        const CTeilung& teilung = *offen.back();
        offen.pop_back();
        FolgeVerweisen(folge, teilung, pJenseits, erreiche);
    }
    std::sort(markiert.begin(), markiert.end());
    std::vector<CTeilung*> teilungen;
    for (const std::ptrdiff_t n : markiert)
        teilungen.push_back(folgende[static_cast<std::size_t>(n)]);
    return teilungen;
}
} // namespace

BOOL CGesamtBerechnung::EnthaeltTeilung(const Feld_Ptr<CTeilung>& teilungen, const CTeilung* pTeilung)
{
    return teilungen.Contains(pTeilung);
}

BOOL CGesamtBerechnung::ErweitereTeilungen(Feld_Ptr<CTeilung>& teilungen)
{
    const INT_PTR nVorher = teilungen.GetSize();
    if (!IsAktiv() || !m_pTraegerMultiPlane || nVorher == 0)
        return FALSE;
    // Dropped: the divisions found until the failure are answered; the computation asks again.
    SwallowExceptions(
        [&]
        {
            const std::vector<CTeilung*>& folgende = m_TeilungsFolge.GetTeilungen();
            // Only a division that follows across edges is reached across them.
            const bool bUeberKanten = std::any_of(
                folgende.begin(), folgende.end(),
                [](const CTeilung* pTeilung) { return IstGesetzt(pTeilung->GetOptionen().m_UeberKanten); });
            const JenseitsDerKanten jenseits =
                bUeberKanten ? Jenseits(*m_pTraegerMultiPlane) : JenseitsDerKanten{};
            const std::vector<CTeilung*> markiert =
                MarkiereErreichte(m_TeilungsFolge, folgende, teilungen, bUeberKanten ? &jenseits : nullptr);
            m_TeilungsFolge.Ausrichten();
            for (CTeilung* pTeilung : markiert)
                teilungen.Add(pTeilung);
        },
        "CGesamtBerechnung::ErweitereTeilungen");
    return teilungen.GetSize() > nVorher;
}

// ---- the divisions of a plane's identity

CTeilung* FindeTeilungZuKennung(const CTraegerFlaeche* pFlaeche)
{
    return CTeilung::FindeTeilung(pFlaeche, FALSE);
}

void CGesamtBerechnung::SammleZangenTeilungen(Feld_Ptr<CZangenTeilung>& zangen,
                                              const Feld_Ptr<CTeilung>& teilungen)
{
    CTypIter<CZangenTeilung> iter;
    for (CZangenTeilung* pZange = iter.GetNext(); pZange; pZange = iter.GetNext())
    {
        const CTraegerFlaeche* pBezug = pZange->GetBezugsTraegerFlaeche();
        if (!pBezug || zangen.Contains(pZange))
            continue;
        for (int i = teilungen.m_nBase; i <= teilungen.GetUpperBound(); ++i)
        {
            const CTeilung* pTeilung = teilungen.GetAt(i);
            const CTraegerPtrArray* pFlaechen =
                pTeilung ? CTraegerMultiPlane::GetKennungsListe(pTeilung->GetTraegerFlaeche()) : nullptr;
            if (pFlaechen && pFlaechen->Contains(pBezug))
            {
                zangen.Add(pZange);
                break;
            }
        }
    }
}
