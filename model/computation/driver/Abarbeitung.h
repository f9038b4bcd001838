// The pairing of one member kind's divisions or positions with the carrier-plane sets of a stage,
// which the work-off steps and the member phases share.
#pragma once

#include "core/iter/SimpleIter.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The divisions of a list by the identity of their own planes, so that pairing them with a stage's
// sets asks each set only for the divisions on its identity instead of every division. Made again
// whenever the assignments moved (CZuordnungsStand) or the list changed its length, as a pair's
// work may delete divisions, add some to the list or file planes anew.
class CTeilungenNachKennung
{
public:
    explicit CTeilungenNachKennung(const Feld_Ptr<CTeilung>& teilungen) : m_Teilungen(teilungen) {}

    // The largest index up to nBis of a division whose own plane has the identity; below the
    // list's base when there is none.
    int Vorige(const CKennungsObject* pKennung, int nBis);

private:
    void Bilden();

    const Feld_Ptr<CTeilung>& m_Teilungen;
    std::unordered_map<const CKennungsObject*, std::vector<int>> m_Stellen;
    std::uint64_t m_nStand = 0;
    INT_PTR m_nAnzahl = -1;
};

template <class ProPaar>
void CGesamtBerechnung::ArbeiteTeilungenAb(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez,
                                           DWORD dwStufe, ProPaar&& proPaar)
{
    m_Buffer.Reset();
    const Feld_Ptr<CTeilung>& teilungen = m_Buffer.WaehleTeilungen(pListe, nBez, TRUE);
    if (teilungen.GetSize() == 0)
        return;
    const Feld_Ptr<CGesbeFla>& sets = m_Buffer.ErzeugeFlaechenSets(dwStufe, TRUE, m_LuegenBalken);
    m_LuegenBalken.StartId(nTextId, static_cast<int>(teilungen.GetSize()));
    CTeilungenNachKennung nachKennung(teilungen);
    for (int s = sets.GetUpperBound(); s >= sets.m_nBase; --s)
        for (int t = teilungen.GetUpperBound();
             sets.GetAt(s) &&
             (t = nachKennung.Vorige(sets.GetAt(s)->GetKennungsObjekt(), t)) >= teilungen.m_nBase;
             --t)
        {
            CGesbeFla* pSet = sets.GetAt(s);
            CTeilung* pTeilung = teilungen.GetAt(t);
            CTraegerFlaeche* pFlaeche = pTeilung ? pTeilung->GetEigeneTraegerFlaeche() : nullptr;
            if (!pSet || !pFlaeche || !pSet->IsFlaecheZugehoerig(pFlaeche))
                continue;
            m_LuegenBalken.SetObjektText(pFlaeche->GetKennungsObjekt());
            m_LuegenBalken.Schritt();
            proPaar(*pSet, *pFlaeche, *pTeilung);
        }
    m_LuegenBalken.Ende();
    m_Buffer.Reset();
}

template <class Waehle>
int CGesamtBerechnung::ArbeitePositionenAb(UINT nTextId, DWORD dwStufe, const Feld_Ptr<CBasePosition>* pListe,
                                           Waehle&& waehle)
{
    m_Buffer.Reset();
    const Feld_Ptr<CBasePosition>& positionen = waehle();
    if (positionen.GetSize() == 0)
        return 0;
    BerechnePositionen(positionen, m_Buffer.ErzeugeFlaechenSets(dwStufe, TRUE, m_LuegenBalken), nTextId);
    m_Buffer.Reset();
    if (pListe)
        CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
    return 1;
}

// The store's objects of the class (bGenau: exactly of it, else with its subclasses) that the test
// picks, watched: computing one may take others out of the store.
template <class Klasse, class Test> std::vector<CPtr<Klasse>> SammleImSpeicher(BOOL bGenau, Test&& test)
{
    std::vector<CPtr<Klasse>> objekte;
    CTypIter<Klasse> iter(bGenau);
    for (Klasse* pObjekt = iter.GetNext(); pObjekt; pObjekt = iter.GetNext())
        if (test(*pObjekt))
            objekte.emplace_back(pObjekt);
    return objekte;
}

// Whether a collected object is still there to be computed.
template <class Klasse> bool IstNochDa(const CPtr<Klasse>& pObjekt)
{
    return pObjekt && pObjekt->IsInDataBase();
}

// Every object still in the store updated on its own: one that fails joins the run's failures and
// the rest go on.
template <class Klasse, class Schritt>
void AktualisiereEinzeln(const std::vector<CPtr<Klasse>>& objekte, LPCTSTR pszName, Schritt&& schritt)
{
    for (const CPtr<Klasse>& pObjekt : objekte)
        if (IstNochDa(pObjekt))
            VersucheSchritt(pszName, [&] { schritt(*pObjekt); });
}

// Each set of the array in order, its reference plane shown in the status bar.
template <class ProSet>
void JedesSet(CGesbeLuegenBalken& fortschritt, const Feld_Ptr<CGesbeFla>& sets, ProSet&& proSet)
{
    for (int s = sets.m_nBase; s <= sets.GetUpperBound(); ++s)
        if (CGesbeFla* pSet = sets.GetAt(s))
        {
            if (const CTraegerFlaeche* pBezug = pSet->GetBezugsFlaeche())
                fortschritt.SetObjektText(pBezug->GetKennungsObjekt());
            proSet(*pSet);
        }
}

// Candidates handed in are computed as their own edit: mode byte 1.
template <class T> void SetzeModusEins(const Feld_Ptr<T>* pListe)
{
    for (int i = pListe ? pListe->m_nBase : 0; pListe && i <= pListe->GetUpperBound(); ++i)
        if (T* pObjekt = pListe->GetAt(i))
            pObjekt->m_byModus = 1;
}

// The candidates handed in, each as its own edit; without a list whatever sammle puts into the array.
template <class T, class Sammle>
void WaehleKandidaten(const Feld_Ptr<T>* pListe, Feld_Ptr<T>& kandidaten, Sammle&& sammle)
{
    if (!pListe)
    {
        sammle(kandidaten);
        return;
    }
    SetzeModusEins(pListe);
    for (int i = pListe->m_nBase; i <= pListe->GetUpperBound(); ++i)
        kandidaten.Add(pListe->GetAt(i));
}
