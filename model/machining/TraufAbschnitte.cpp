/*
 * Cuts a member's body by a list of planes and keeps that list as a machining record. The
 * constructor deletes an older record of this kind from the member, then enters the new one in the
 * member and the project store. ModifyKoerper turns each plane against the length axis, builds
 * faces from them and hands these to the cut. Serialize stores the list as one object.
 */
#include "model/machining/TraufAbschnitte.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "values/numbers/NumberText.h"

#include <vector>

IMPLEMENT_SERIAL(CTraufAbschnitte, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

CTraufAbschnitte::CTraufAbschnitte() : m_pEbenen(new CRefObjectArray<CObjEbene>) {}

CTraufAbschnitte::CTraufAbschnitte(const CRefObjectArray<CObjEbene>& ebenen, CBearbeitetesHolz& holz)
    : m_pEbenen(new CRefObjectArray<CObjEbene>(ebenen))
{
    SetUserBearbeitung(0);
    // The deletion comes before AddHolz because it takes the first record of this class in the
    // member's list; run afterwards, it could meet the new record itself.
    KillAlteTraufAbschnitte(holz);
    AddHolz(holz);
    AddToDataBase(FALSE);
}

BOOL CTraufAbschnitte::GetText(CString& text, const CBearbeitetesHolz*) const
{
    // A record read without its list still names itself.
    text = CString("TraufAbschnitte Flaechen = ") + IntToText(m_pEbenen ? m_pEbenen->GetSize() : 0);
    return TRUE;
}

BOOL CTraufAbschnitte::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !IstErstesHolz(pHolz) || !pHolz->GetKoerper() || !m_pEbenen)
        return TRUE;
    // Stays FALSE until the work has run through, so an exception swallowed below is reported as a
    // failed cut.
    BOOL bErgebnis = FALSE;
    SwallowExceptions(
        [&]
        {
            CPunkt x;
            pHolz->GetRichtungX(x);
            std::vector<CEbene> ebenen;
            // The bounds come from the array itself, whatever its base; null entries are skipped.
            for (int i = m_pEbenen->m_nBase; i <= m_pEbenen->GetUpperBound(); ++i)
                if (CObjEbene* pEbene = m_pEbenen->GetAt(i))
                {
                    // Turned in the list, so that the next cut finds it facing the right way.
                    if (x.Skalarprodukt(pEbene->GetNormale()) > 0.0)
                        pEbene->Umdrehen();
                    ebenen.push_back(*pEbene);
                }
            // No usable plane means nothing to cut, which counts as success.
            if (ebenen.empty())
            {
                bErgebnis = TRUE;
                return;
            }
            CRefObjectArray<CFlaeche> flaechen = FlaechenAufEbenen(ebenen, 5);
            MehrEbenenSchnittHolz(flaechen, pHolz, TRUE, TRUE, 10.0);
            bErgebnis = TRUE;
        });
    return bErgebnis;
}

void CTraufAbschnitte::KillAlteTraufAbschnitte(CBearbeitetesHolz& holz)
{
    CTypedBearbeitungsList& bearbeitungen = holz.GetBearbeitungen();
    for (POSITION position = bearbeitungen.GetHeadPosition(); position;)
    {
        CBaseBearbeitung* pBearbeitung = *bearbeitungen.GetNext(position);
        if (pBearbeitung && pBearbeitung->IsKindOf(RUNTIME_CLASS(CTraufAbschnitte)))
        {
            SwallowExceptions([pBearbeitung] { CLoeschDienste::Get().LoescheBearbeitung(pBearbeitung); },
                              "Exception in CBaseBearbeitung::KillAlteBearbeitung()");
            // Leaves after the first match even if its deletion failed; the position is not used
            // again once the list may have changed.
            return;
        }
    }
}

void CTraufAbschnitte::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    if (ar.IsStoring())
    {
        // The inner cast takes the raw pointer out of the smart pointer, the outer one selects the
        // archive's object operator.
        ar << static_cast<const CObject*>(static_cast<CRefObjectArray<CObjEbene>*>(m_pEbenen));
        return;
    }
    m_pEbenen = ReadObjectOf<CRefObjectArray<CObjEbene>>(ar);
}
