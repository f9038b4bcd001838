/*
 * Cuts a member lengthwise by one or two stored planes. LaengsschnittEbene makes a plane from an
 * edge and a viewing direction, a constructor keeps it and enters the machining in store and
 * member, and ModifyKoerper applies it to the member's current body. The mode and the presence of
 * both planes decide between the single cut and the wedge.
 */
#include "model/machining/Laengsschnitt.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CLaengsschnitt, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

CRefPointer<CObjEbene> LaengsschnittEbene(const CPunkt& anfang, const CPunkt& richtung, const CPunkt& blick,
                                          int nSeite)
{
    const CRefPointer<CObjEbene> pEbene(new CObjEbene(CEbene(anfang, blick, richtung)));
    // Reversing the normal swaps the side that goes; any value other than 1 leaves the plane as
    // built.
    if (nSeite == 1)
        pEbene->Umdrehen();
    return pEbene;
}

// The mode stays 0, which leads ModifyKoerper to the single cut.
CLaengsschnitt::CLaengsschnitt(CBearbeitetesHolz& holz, CObjEbene* pEbene) : m_pEbene1(pEbene)
{
    AddToDataBase(FALSE);
    AddHolz(&holz);
}

CLaengsschnitt::CLaengsschnitt(CBearbeitetesHolz& holz, CObjEbene* pEbene1, CObjEbene* pEbene2, int nModus)
    : m_pEbene1(pEbene1), m_pEbene2(pEbene2)
{
    AddToDataBase(FALSE);
    // Set before the member receives the machining, so that it never holds a two-edge cut still in
    // mode 0.
    SetzeGesetzt(m_Modus, nModus);
    AddHolz(&holz);
}

BOOL CLaengsschnitt::GetText(CString& text, const CBearbeitetesHolz*) const
{
    const bool bZwei = m_Modus.m_Value != 0 || m_pEbene2;
    text = LoadLanguageString(bZwei ? IDS_BEARB_LAENGSSCHNITT_ZWEI : IDS_BEARB_LAENGSSCHNITT);
    return TRUE;
}

BOOL CLaengsschnitt::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // A cut that fails leaves the member the body it had.
    SwallowExceptions(
        [&]
        {
            CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
            if (!pKoerper)
                return;
            if (m_Modus.m_Value != 0 && m_pEbene1 && m_pEbene2)
            {
                CRefObjectArray<CFlaeche> flaechen(1);
                for (const CObjEbene* pEbene :
                     {m_pEbene1.operator CObjEbene*(), m_pEbene2.operator CObjEbene*()})
                {
                    // The multi-plane cut takes faces, not planes, so each plane is wrapped in a
                    // new one, marked with the kind of the cut faces.
                    const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
                    pFlaeche->SetEbene(*pEbene, 0);
                    pFlaeche->SetFlaechenArt(kSchnittFlaeche);
                    flaechen.Add(pFlaeche);
                }
                MehrEbenenSchnittHolz(flaechen, pHolz, FALSE, TRUE, 10.0);
                // Without this return the first plane would cut the member a second time, alone.
                return;
            }
            if (!m_pEbene1)
                return;
            const CRefPointer<CHolzFlaeche> pSchluss(new CHolzFlaeche);
            const CRefObjectArray<CHolzMultiPlane> teile =
                SchneideKoerperMitEbene(pKoerper, m_pEbene1, pSchluss);
            // Only the first part becomes the member's body, the array counting from 1. An empty
            // result leaves the old body in place.
            if (teile.GetSize() > 0)
                pHolz->SetKoerper(teile.GetAt(1));
        });
    return TRUE;
}

void CLaengsschnitt::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    // Reading and writing share this order, so a changed or added item needs a new version number.
    SerializeItems(ar, m_pEbene1, m_pEbene2, m_Modus);
}
