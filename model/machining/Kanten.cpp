/*
 * Applies a quarter turn to the cross-section object held by a member's pattern and passes the
 * change on to the computation. The constructor attaches the machining first, then looks up the
 * section, turns it and reports the change; the destructor uses the same two pointers to undo the
 * turn. Because the section is changed in place, one turn back has to match each turn made.
 */
#include "model/machining/Kanten.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "model/crosssections/Querschnitt.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/positions/HolzMuster.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/trusses/StrebenBock.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(CKanten, CBaseBearbeitung, VERSIONABLE_SCHEMA | 2)

namespace
{
// Null at any step of the chain gives null, so callers test one pointer.
Dimension* QuerschnittVon(const CBearbeitetesHolz* pHolz)
{
    const CHolzMuster* pMuster = pHolz ? pHolz->GetQuerschnittsMuster() : nullptr;
    return pMuster ? pMuster->GetDimension() : nullptr;
}

void DreheViertel(Dimension& querschnitt, int nViertel)
{
    for (int i = 0; i < nViertel; ++i)
        querschnitt.DreheViertel();
}

// The strut trestles that hold the member are built anew; a member of none has its division point,
// or else its position, marked for the computation.
void QuerschnittGedreht(CHolz& holz)
{
    bool bImBock = false;
    CTypIter<CStrebenBock> boecke;
    while (CStrebenBock* pBock = boecke.GetNext())
    {
        std::vector<CHolz*> hoelzer;
        pBock->GetHoelzer(hoelzer);
        // The search goes on after a hit, so that each trestle holding the member is rebuilt.
        if (std::find(hoelzer.begin(), hoelzer.end(), &holz) == hoelzer.end())
            continue;
        pBock->Neuberechnen();
        bImBock = true;
    }
    if (!bImBock)
        CGesamtBerechnungsDienste::Get().QuerschnittGeaendert(holz);
}
} // namespace

CKanten::CKanten()
{
    SetzeGesetzt(m_Kantenzahl, 1);
}

CKanten::CKanten(CBearbeitetesHolz& holz)
{
    SetzeGesetzt(m_Kantenzahl, 1);
    AddToDataBase(FALSE);
    AddHolz(&holz);
    m_pHolz = &holz;
    m_pQuerschnitt = QuerschnittVon(&holz);
    // Without a section the machining stays attached and stored, but turns nothing.
    if (!m_pQuerschnitt)
        return;
    DreheViertel(*m_pQuerschnitt, 1);
    if (CHolz* pHolz = holz.AlsHolz())
        QuerschnittGedreht(*pHolz);
}

CKanten::~CKanten()
{
    // The turn is taken back as the machining goes; a failure on the way leaves the section as it is.
    SwallowExceptions(
        [this]
        {
            CGesamtBerechnungsDienste& berechnung = CGesamtBerechnungsDienste::Get();
            CBearbeitetesHolz* pHolz = m_pHolz;
            // The section is not in the archive, so a loaded machining has to fetch it here.
            if (!m_pQuerschnitt)
                m_pQuerschnitt = QuerschnittVon(pHolz);
            if (!pHolz || !pHolz->GetMuster() || !m_pQuerschnitt || !berechnung.IsAktiv())
                return;
            // The helper turns one way only: one quarter from the constructor and three here make
            // a full turn.
            DreheViertel(*m_pQuerschnitt, 3);
            if (CHolz* pEigentlich = pHolz->AlsHolz())
                berechnung.QuerschnittGeaendert(*pEigentlich);
            berechnung.BerechneHoelzer();
        });
}

BOOL CKanten::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(ID_HE_KANTEN);
    return TRUE;
}

void CKanten::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // A version 1 record names no member; the pointer stays null and the destructor then returns
    // before turning anything.
    if (SerializeVersion(ar, 2, 1) == 2)
        SerializeItems(ar, m_pHolz);
    SerializeItems(ar, m_Kantenzahl);
}
