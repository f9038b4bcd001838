// The work-off of one member kind: its marked divisions or positions, the carrier-plane sets of a
// stage they lie on, and the progress of the pairs in the status bar.
#include "model/computation/driver/Abarbeitung.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/AuswechslungsPruefung.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/services/LoeschDienste.h"
#include "values/identity/ZuordnungsStand.h"

#include <algorithm>

int CTeilungenNachKennung::Vorige(const CKennungsObject* pKennung, int nBis)
{
    if (m_nStand != CZuordnungsStand::Get() || m_nAnzahl != m_Teilungen.GetSize())
        Bilden();
    const auto it = m_Stellen.find(pKennung);
    if (it == m_Stellen.end())
        return m_Teilungen.m_nBase - 1;
    const auto nach = std::upper_bound(it->second.begin(), it->second.end(), nBis);
    return nach == it->second.begin() ? m_Teilungen.m_nBase - 1 : *(nach - 1);
}

void CTeilungenNachKennung::Bilden()
{
    m_Stellen.clear();
    for (int t = m_Teilungen.m_nBase; t <= m_Teilungen.GetUpperBound(); ++t)
        if (const CTeilung* pTeilung = m_Teilungen.GetAt(t))
            if (const CTraegerFlaeche* pFlaeche = pTeilung->GetEigeneTraegerFlaeche())
                m_Stellen[pFlaeche->GetKennungsObjekt()].push_back(t);
    m_nStand = CZuordnungsStand::Get();
    m_nAnzahl = m_Teilungen.GetSize();
}

void CBerechnungsPhasen::LoescheTeilung(CTeilung& teilung)
{
    CLoeschDienste::Get().LoescheTeilung(&teilung);
}

void CBerechnungsPhasen::LoeschePosition(CTeilungsPosition& position)
{
    CLoeschDienste::Get().LoeschePosition(&position);
}

void CGesamtBerechnung::BerechneTeilungspunkte(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez)
{
    ArbeiteTeilungenAb(pListe, nTextId, nBez, CGesbeFla::kStufeVerteilen,
                       [](CGesbeFla& set, CTraegerFlaeche&, CTeilung& teilung)
                       {
                           teilung.VorbereitenVerteilung();
                           teilung.Verteilen(set);
                       });
}

void CGesamtBerechnung::UebernimmTeilungen(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez)
{
    ArbeiteTeilungenAb(pListe, nTextId, nBez, CGesbeFla::kStufeUebernehmen,
                       [](CGesbeFla& set, CTraegerFlaeche&, CTeilung& teilung)
                       { teilung.UebernimmAenderungen(set); });
}

void CGesamtBerechnung::BerechneTeilungen(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez)
{
    ArbeiteTeilungenAb(pListe, nTextId, nBez, CGesbeFla::kStufeBerechnen,
                       [this](CGesbeFla& set, CTraegerFlaeche& flaeche, CTeilung& teilung)
                       {
                           FehlFlaechenOeffnungen(set, flaeche, teilung);
                           teilung.Berechnen(set);
                       });
}

void CGesamtBerechnung::BearbeiteWandOeffnungen(const Feld_Ptr<CTeilung>* pListe, UINT nTextId, UINT nBez)
{
    m_Buffer.Reset();
    const Feld_Ptr<CTeilung>& teilungen = m_Buffer.WaehleTeilungen(pListe, nBez, TRUE);
    if (teilungen.GetSize() == 0)
        return;
    m_LuegenBalken.StartId(nTextId, static_cast<int>(teilungen.GetSize()));
    for (int t = teilungen.GetUpperBound(); t >= teilungen.m_nBase; --t)
        if (CTeilung* pTeilung = teilungen.GetAt(t))
        {
            pTeilung->BearbeiteWandOeffnungen();
            m_LuegenBalken.Schritt();
        }
    m_LuegenBalken.Ende();
    m_Buffer.Reset();
}

void CGesamtBerechnung::BerechnePositionen(const Feld_Ptr<CBasePosition>& positionen,
                                           const Feld_Ptr<CGesbeFla>& sets, UINT nTextId)
{
    if (positionen.GetSize() == 0 || sets.GetSize() == 0)
        return;
    m_LuegenBalken.StartId(nTextId, static_cast<int>(positionen.GetSize()) + 1);
    JedesSet(m_LuegenBalken, sets,
             [&](CGesbeFla& set)
             {
                 for (int p = positionen.GetUpperBound(); p >= positionen.m_nBase; --p)
                     if (CBasePosition* pPosition = positionen.GetAt(p);
                         pPosition && set.IsPositionZugehoerig(*pPosition))
                         pPosition->BerechneHoelzer(set);
                 m_LuegenBalken.Schritt();
             });
    m_LuegenBalken.Ende();
}

int CGesamtBerechnung::BerechneKantenPositionen(UINT nTextId, UINT nBez, DWORD dwStufe,
                                                const Feld_Ptr<CBasePosition>* pListe)
{
    return ArbeitePositionenAb(nTextId, dwStufe, pListe,
                               [&]() -> const Feld_Ptr<CBasePosition>&
                               { return m_Buffer.WaehleKantenPositionen(pListe, nBez, TRUE); });
}

int CGesamtBerechnung::BerechneFlaechenPositionen(UINT nTextId, UINT nBez, DWORD dwStufe,
                                                  const Feld_Ptr<CBasePosition>* pListe)
{
    return ArbeitePositionenAb(nTextId, dwStufe, pListe,
                               [&]() -> const Feld_Ptr<CBasePosition>&
                               { return m_Buffer.WaehleFlaechenPositionen(pListe, nBez, TRUE); });
}

int CGesamtBerechnung::BerechneTeilungsPositionenDerArt(UINT nTextId, UINT nBez, DWORD dwStufe,
                                                        const Feld_Ptr<CBasePosition>* pListe)
{
    return ArbeitePositionenAb(nTextId, dwStufe, pListe,
                               [&]() -> const Feld_Ptr<CBasePosition>&
                               { return m_Buffer.WaehleTeilungsPositionen(pListe, nBez, TRUE); });
}

int CGesamtBerechnung::BerechneGefachPositionen(UINT nTextId, UINT nBez, DWORD dwStufe,
                                                const Feld_Ptr<CBasePosition>* pListe)
{
    return ArbeitePositionenAb(nTextId, dwStufe, pListe,
                               [&]() -> const Feld_Ptr<CBasePosition>&
                               { return m_Buffer.WaehleGefachPositionen(pListe, nBez, TRUE); });
}

void CGesamtBerechnung::FehlFlaechenOeffnungen(CGesbeFla& set, CTraegerFlaeche& flaeche, CTeilung& teilung)
{
    CBerechnungsPhasen& phasen = CBerechnungsPhasen::Get();
    // An opening's own computation may take the set away.
    CPtr<CGesbeFla> pSet(&set);
    CTraegerArray gemeinsam;
    CTypIter<CAuswechslung> iter(FALSE);
    for (CAuswechslung* pOeffnung = iter.GetNext(); pOeffnung && pSet; pOeffnung = iter.GetNext())
    {
        CTraegerArray fehlFlaechen;
        if (!BerechneOeffnungsFlaechen(fehlFlaechen, *pSet, &flaeche, &teilung, pOeffnung))
            continue;
        gemeinsam.Uebernehme(fehlFlaechen, FALSE);
        Feld_Ptr<CBasePosition> positionen;
        phasen.SammleOeffnungsPositionen(*pOeffnung, positionen);
        BehalteOeffnungsPositionen(positionen);
        if (pSet)
            pSet->VerschneideMitPositionen(positionen);
    }
    if (pSet)
        pSet->VerschneideFlaechen(gemeinsam);
}
