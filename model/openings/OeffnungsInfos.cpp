/*
 * Takes the figures of dormer walls, chimneys and opening groups and writes them as rows for a
 * list. The dormer and chimney infos read their areas once, on construction, so later changes to
 * the model do not reach them. The opening group keeps the openings themselves and reads the first
 * one's measures when the rows are made. Each HaengeZeilenAn returns the number of rows it
 * appended.
 */
#include "model/openings/OeffnungsInfos.h"

#include "core/iter/SimpleIter.h"
#include "geometry/solids/MultiPlane.h"
#include "model/carriers/InfoZeile.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/openings/Kamin.h"
#include "model/openings/WandFenster.h"
#include "sprache/common/ids/DachFensterIds.h"
#include "sprache/common/ids/GroundPlanIds.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

CGaupenwandInfo::CGaupenwandInfo(const CMultiPlane* pDach, const CGaupe& gaupe)
{
    // The walls are remembered because a window is tied to the dormer only through the carrier
    // plane it sits in.
    std::vector<const CTraegerFlaeche*> waende;
    // Faces count from 1. Without a container no wall is found, so no window matches either and
    // all three areas stay 0.
    for (int i = 1; pDach && i <= pDach->GetAnzahlFlaechen(); ++i)
    {
        auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pDach->GetFlaeche(i));
        if (!pFlaeche || pFlaeche->GetHausGrund() != &gaupe || pFlaeche->IsDachflaeche())
            continue;
        (pFlaeche->GetArt() == CTraegerFlaeche::kArtGaupenFront ? m_Front : m_Seiten) +=
            pFlaeche->BerechneInhalt();
        waende.push_back(pFlaeche);
    }
    // Window areas go into a sum of their own; they are not taken off the front or side areas
    // here.
    CTypIter<CWandFenster> fenster(FALSE);
    for (CWandFenster* pFenster = fenster.GetNext(); pFenster; pFenster = fenster.GetNext())
        if (std::find(waende.begin(), waende.end(), pFenster->GetTraegerFlaeche()) != waende.end())
            m_Fenster += pFenster->GetFlaecheninhalt();
}

int CGaupenwandInfo::HaengeZeilenAn(CStringArray& zeilen) const
{
    zeilen.Add(InfoZeile(IDS_GWINFO_FRONT, m_Front, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_GWINFO_SEITEN, m_Seiten, IDS_UNIT_SQUARE_METRE));
    zeilen.Add(InfoZeile(IDS_GWINFO_FENSTER, m_Fenster, IDS_UNIT_SQUARE_METRE));
    return 3;
}

CKaminwandInfo::CKaminwandInfo()
{
    CTypIter<CKamin> kamine(FALSE);
    for (CKamin* pKamin = kamine.GetNext(); pKamin; pKamin = kamine.GetNext())
        m_Flaechen.push_back(pKamin->GetFlaecheninhalt());
}

int CKaminwandInfo::HaengeZeilenAn(CStringArray& zeilen) const
{
    const CString kamin = LoadLanguageString(IDS_KWINFO_KAMIN);
    // The number follows the label text directly: the entry at index 0 is shown as 1.
    for (std::size_t i = 0; i < m_Flaechen.size(); ++i)
        zeilen.Add(kamin + IntToText(static_cast<int>(i) + 1) + "\t" + DoubleToText(m_Flaechen[i], 2) + "\t" +
                   LoadLanguageString(IDS_UNIT_SQUARE_METRE) + "\t");
    return static_cast<int>(m_Flaechen.size());
}

CAuswechslungsInfo::CAuswechslungsInfo(CAuswechslung* pOeffnung)
{
    m_Oeffnungen.Add(pOeffnung);
}

// Add makes no equality test, so ask here before adding: the rows give the first opening's size
// for the whole group.
bool CAuswechslungsInfo::IstGleich(const CAuswechslung& oeffnung) const
{
    const CAuswechslung* pErste = GetErste();
    return pErste && oeffnung.IsGleich(*pErste);
}

int CAuswechslungsInfo::HaengeZeilenAn(CStringArray& zeilen) const
{
    const CAuswechslung* pErste = GetErste();
    // A group whose first entry is null appends nothing, and the returned 0 says so.
    if (!pErste)
        return 0;
    CString titel = LoadLanguageString(pErste->IsTuer() ? IDS_TUER : IDS_DACHFENSTER);
    if (const CString name = pErste->GetBezeichnung(); !name.IsEmpty())
        titel += ": " + name;
    double dBreite = 0.0, dHoehe = 0.0;
    pErste->GetBreiteHoehe(dBreite, dHoehe);
    zeilen.Add(titel);
    zeilen.Add(InfoZeile(IDS_AWINFO_BREITE, dBreite, IDS_UNIT_METRE, 3));
    zeilen.Add(InfoZeile(IDS_AWINFO_HOEHE, dHoehe, IDS_UNIT_METRE, 3));
    zeilen.Add(InfoZeile(LoadLanguageString(IDS_AWINFO_ANZAHL), GetAnzahl(), IDS_UNIT_PIECES));
    return 4;
}
