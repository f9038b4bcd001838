// The computation's queries for the phases: the roof planes beside a ridge line, the rafter
// divisions that follow others, and the divisions of a plane's identity.
#include "model/computation/object/GesamtBerechnung.h"

#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/SetElemente.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/Teilung.h"
#include "model/computation/TraegerMultiPlane.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/Berechnungsabfragen.h"
#include "model/computation/object/FirstLinie.h"
#include "model/computation/sets/GesbeFlaArten.h"

#include <algorithm>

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
struct sTeilung
{
    CTeilung* pTeilung = nullptr;
    bool bGelistet = false;
    bool bMarkiert = false;
    std::vector<CTeilung*> nachbarn;
    std::vector<CTeilung*> ueberKanten;
};

bool Enthaelt(const std::vector<CTeilung*>& teilungen, const CTeilung* pTeilung)
{
    return std::find(teilungen.begin(), teilungen.end(), pTeilung) != teilungen.end();
}

bool IstGesetzt(const Int& wert)
{
    return wert.m_Value != 0;
}

// The entry of a plain rafter division: the divisions on the neighbouring planes of its planes,
// and those beyond the shared edges that have one of its planes on one side.
sTeilung Eintrag(CTeilung& teilung, const Feld_Ptr<CTeilung>& liste,
                 const std::vector<CTraegerKante*>& kanten)
{
    sTeilung eintrag{&teilung, CGesamtBerechnung::EnthaeltTeilung(liste, &teilung) != FALSE, false, {}, {}};
    const CTraegerFlaeche* pEigene = teilung.GetTraegerFlaeche();
    const CKennungsObject* pKennung = pEigene->GetKennungsObjekt();
    if (const CTraegerPtrArray* pFlaechen = CTraegerMultiPlane::GetKennungsListe(pEigene))
        for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
        {
            std::vector<CTraegerFlaeche*> nachbarn;
            if (const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i))
                pFlaeche->GetNachbarFlaechen(nachbarn);
            for (const CTraegerFlaeche* pNachbar : nachbarn)
                if (pNachbar != pEigene)
                    if (CTeilung* pAndere = CTeilung::FindeTeilung(pNachbar))
                        eintrag.nachbarn.push_back(pAndere);
        }
    for (const CTraegerKante* pKante : kanten)
    {
        const CTraegerFlaeche* pP = pKante->GetFlaecheP();
        const CTraegerFlaeche* pQ = pKante->GetFlaecheQ();
        const CTraegerFlaeche* pJenseits = pP->GetKennungsObjekt() == pKennung   ? pQ
                                           : pQ->GetKennungsObjekt() == pKennung ? pP
                                                                                 : nullptr;
        if (CTeilung* pAndere = pJenseits ? CTeilung::FindeTeilung(pJenseits) : nullptr)
            eintrag.ueberKanten.push_back(pAndere);
    }
    return eintrag;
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
    SwallowExceptions(
        [&]
        {
            std::vector<CTraegerKante*> kanten;
            for (CObjKante* pObjKante : SetElemente(m_pTraegerMultiPlane->GetKantenSet()))
                if (auto* pKante = dynamic_cast<CTraegerKante*>(pObjKante);
                    pKante && pKante->IsNachbarKante() && pKante->GetFlaecheP() && pKante->GetFlaecheQ())
                    kanten.push_back(pKante);
            std::vector<sTeilung> eintraege;
            CTypIter<CTeilung> iter;
            for (CTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
                if (pTeilung->IsSparrenTeilung() && pTeilung->GetTraegerFlaeche() &&
                    pTeilung->GetTraegerFlaeche()->GetKennungsObjekt())
                    eintraege.push_back(Eintrag(*pTeilung, teilungen, kanten));
            const auto folgt = [&](const CTeilung* pTeilung, std::vector<CTeilung*> sTeilung::*pListe)
            {
                return std::any_of(eintraege.begin(), eintraege.end(),
                                   [&](const sTeilung& e)
                                   { return (e.bGelistet || e.bMarkiert) && Enthaelt(e.*pListe, pTeilung); });
            };
            for (bool bWeiter = true; bWeiter;)
            {
                bWeiter = false;
                for (sTeilung& e : eintraege)
                {
                    if (e.bGelistet || e.bMarkiert)
                        continue;
                    const CTeilungsOptionen& optionen = e.pTeilung->GetOptionen();
                    if ((IstGesetzt(optionen.m_Nachbarn) && folgt(e.pTeilung, &sTeilung::nachbarn)) ||
                        (IstGesetzt(optionen.m_UeberKanten) && folgt(e.pTeilung, &sTeilung::ueberKanten)))
                        e.bMarkiert = bWeiter = true;
                }
            }
            for (const sTeilung& e : eintraege)
                if (e.bMarkiert && !EnthaeltTeilung(teilungen, e.pTeilung))
                    teilungen.Add(e.pTeilung);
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
