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

int CGesamtBerechnung::GetZugehoerigeFirste(std::vector<CTraegerKante*>& firste, const CTraegerKante& kante)
{
    if (m_FirstLinien.empty())
        BildeFirstKanten(m_FirstLinien, GetTraegerMultiPlane());
    return ::GetZugehoerigeFirste(firste, &kante, m_FirstLinien);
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

// Every shared edge of the plane, read as it lies: the planes on its two sides are the same
// whichever way the edge runs, so asking need not turn it.
template <class F> void GemeinsameKanten(const CTraegerFlaeche& flaeche, F&& kanteGefunden)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
        if (const CKurve* pKurve = flaeche.GetKurve(k))
            for (int j = 1; j <= pKurve->GetAnzahlKanten(); ++j)
                if (const auto* pKante = dynamic_cast<const CTraegerKante*>(pKurve->GetKante(j, TRUE));
                    pKante && pKante->IsNachbarKante())
                    kanteGefunden(*pKante);
}

// The divisions the division links to, as CTeilung::FindeTeilung finds them: those on the
// neighbouring planes of its identity's planes, and those beyond the shared edges of its
// identity's planes, the plane on the side away from its identity (the edge's Q where P has the
// identity, else its P). Only the identity's own planes are asked, so the work follows the
// division, not the body.
template <class F> void FolgeVerweisen(const CTeilungsFolge& folge, const CTeilung& teilung, F erreiche)
{
    const CTraegerFlaeche* pEigene = teilung.GetTraegerFlaeche();
    const CKennungsObject* pKennung = pEigene ? pEigene->GetKennungsObjekt() : nullptr;
    const CTraegerPtrArray* pFlaechen = CTraegerMultiPlane::GetKennungsListe(pEigene);
    if (!pFlaechen)
        return;
    std::vector<const CTraegerFlaeche*> nachbarn;
    std::vector<const CTraegerFlaeche*> jenseitige;
    for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i))
            GemeinsameKanten(*pFlaeche,
                             [&](const CTraegerKante& kante)
                             {
                                 const CTraegerFlaeche* pP = kante.GetFlaecheP();
                                 const CTraegerFlaeche* pQ = kante.GetFlaecheQ();
                                 if (kante.GetAnfangsPunkt() && kante.GetEndPunkt())
                                     if (const CTraegerFlaeche* pNachbar = pP == pFlaeche ? pQ : pP;
                                         pNachbar && pNachbar != pEigene)
                                         nachbarn.push_back(pNachbar);
                                 if (pKennung && pP && pQ)
                                     if (const CTraegerFlaeche* pJenseits =
                                             pP->GetKennungsObjekt() == pKennung   ? pQ
                                             : pQ->GetKennungsObjekt() == pKennung ? pP
                                                                                   : nullptr)
                                         jenseitige.push_back(pJenseits);
                             });
    for (const CTraegerFlaeche* pNachbar : nachbarn)
        erreiche(folge.GetTeilungAuf(pNachbar), &CTeilungsOptionen::m_Nachbarn);
    for (const CTraegerFlaeche* pJenseits : jenseitige)
        erreiche(folge.GetTeilungAuf(pJenseits), &CTeilungsOptionen::m_UeberKanten);
}

// Marks, from the listed divisions on, every division that a listed or marked one reaches: through
// its neighbours when it follows neighbours, across edges when it follows those. Only the divisions
// reached are asked for their links, each once, so the work grows with what is reached. The marked
// ones in store order.
std::vector<CTeilung*> MarkiereErreichte(const CTeilungsFolge& folge, const std::vector<CTeilung*>& folgende,
                                         const Feld_Ptr<CTeilung>& gelistet)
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
        FolgeVerweisen(folge, teilung, erreiche);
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
            const std::vector<CTeilung*> markiert = MarkiereErreichte(m_TeilungsFolge, folgende, teilungen);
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
