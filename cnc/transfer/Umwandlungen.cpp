// The direct conversions of the machinings that reach the machine as ready operations: manual
// planings, joists at walls, circle cut-offs and grooves.
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/machining/NutenFalzen.h"
#include "model/members/Holz.h"
#include "platform/base/Exceptions.h"

#include <cmath>

// Appends one planing record, or nothing when there is no record list. Planing the whole member
// takes precedence over a length, and a head face other than kAnfang counts as the far end: 1 m on
// a 6 m member then runs from 5 to 6.
void CMaschinenUebergabe::HobelungUebernehmen(const CHobel_Bearbeitung& hobelung)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return;
    // One digit per side switched on, in rising order, closed by a 0: sides 1 and 3 give "130", no
    // side gives "0".
    CString seiten;
    const std::pair<const Int*, const char*> schalter[] = {{&hobelung.m_Seite1, "1"},
                                                           {&hobelung.m_Seite2, "2"},
                                                           {&hobelung.m_Seite3, "3"},
                                                           {&hobelung.m_Seite4, "4"}};
    for (const auto& [pSchalter, pszSeite] : schalter)
        if (pSchalter->m_Value != 0)
            seiten += pszSeite;
    seiten += "0";
    const double dLaenge = hobelung.m_Laenge.m_Value;
    if (hobelung.m_GanzHobeln.m_Value != 0)
        pListe->push_back(std::make_unique<CHobelBearbeitung>(seiten));
    else if (hobelung.m_KopfFlaeche.m_Value == CMaschinenBearbeitung::kAnfang)
        pListe->push_back(std::make_unique<CHobelBearbeitung>(0.0, dLaenge, seiten));
    else
        pListe->push_back(std::make_unique<CHobelBearbeitung>(m_dLaenge - dLaenge, m_dLaenge, seiten));
}

// Returns 1 once a record is in the list, 0 without a list or a current member. The position is a
// corner of the member's bounding box, the maximum at kEnde and the minimum for any other value,
// brought into the member's system.
int CMaschinenUebergabe::DeckenbalkenUmwandeln(CDeckenbalken_an_Wand& bearbeitung)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe || !m_pAktuellesHolz)
        return 0;
    const int nEnde = bearbeitung.GetFlaechenArt();
    CPunkt minimum;
    CPunkt maximum;
    m_pAktuellesHolz->HuellKoerper(minimum, maximum);
    auto pSatz = std::make_unique<CMaschinenUmfaelzung>();
    pSatz->m_Position = InHolzSystem(nEnde == CMaschinenBearbeitung::kEnde ? maximum : minimum);
    SetzeGesetzt(pSatz->m_Werte[0], m_dLaenge);
    SetzeGesetzt(pSatz->m_Werte[1], m_dHoehe);
    SetzeGesetzt(pSatz->m_Werte[2], m_dBreite);
    pSatz->m_Werte[3] = bearbeitung.m_TiefeAuskaemmung;
    pSatz->m_nSeite = nEnde;
    pListe->push_back(std::move(pSatz));
    return 1;
}

// Answers 1 even when no drilling comes of it, so the result does not tell whether a record was
// made.
int CMaschinenUebergabe::KreisAbschnittUmwandeln(CAbschneiden_an_Kreis& bearbeitung)
{
    // The drilling record places itself, and makes none for a drill off the member.
    if (const CBohrMultiPlane* pZylinder = bearbeitung.GetZylinder())
        CMaschinenBohrung::Erzeuge(*pZylinder, *this);
    return 1;
}

int CMaschinenUebergabe::NutUmwandeln(CNuten_Falzen& bearbeitung)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    const CRefPointer<CObjPunkt> pMitte = bearbeitung.GetNutMitte();
    // A groove never applied has cut no channel.
    if (!pListe || !m_pAktuellesHolz || !pMitte)
        return 0;
    // The record enters the list only as the last step, so an exception on the way leaves the list
    // as it was; the unique_ptr frees the half-filled record.
    try
    {
        auto pSatz = std::make_unique<CMaschinenLaengsNut>();
        const CObjPunkt* pAnfang = bearbeitung.GetAnfangsPunkt();
        const CObjPunkt* pEnde = bearbeitung.GetEndPunkt();
        // Without both points the offset and length keep the values the record was constructed
        // with. With the start 5 m and the end 2 m from the far end, the offset is 2 and the
        // length 5 − 2 = 3.
        if (pAnfang && pEnde)
        {
            // Both measured back from the far end along the member.
            CPunkt minimum;
            CPunkt maximum;
            CPunkt x;
            m_pAktuellesHolz->HuellKoerper(minimum, maximum);
            m_pAktuellesHolz->GetRichtungX(x);
            const CEbene fernesEnde(maximum, -x);
            SetzeGesetzt(pSatz->m_Abstand, fernesEnde.Abstand(*pEnde));
            SetzeGesetzt(pSatz->m_Laenge, fernesEnde.Abstand(*pAnfang) - fernesEnde.Abstand(*pEnde));
        }
        pSatz->m_Breite = bearbeitung.GetBreite();
        pSatz->m_Tiefe = bearbeitung.GetTiefe();
        pSatz->m_Position = InHolzSystem(*pMitte);
        pSatz->m_nSeite = bearbeitung.GetMaschinenSeite();
        pListe->push_back(std::move(pSatz));
        return 1;
    }
    catch (CException* e)
    {
        // An exception caught by pointer belongs to the handler and must be released with Delete,
        // not with delete.
        e->Delete();
        return 0;
    }
}
