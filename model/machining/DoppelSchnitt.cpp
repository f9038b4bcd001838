/*
 * Trims one head of a member with two stored planes in a single multi-plane cut. VorSequenz shifts
 * the head faces outward, and ModifyKoerper then builds one face per plane and hands both to the
 * cut. Both methods ask EbeneLaengs first, because a plane along the member would never close off
 * its head. The planes are shared state: the cut turns them in place, Transformiere moves them and
 * Serialize stores them.
 */
#include "model/machining/DoppelSchnitt.h"

#include "core/RefObjectArray.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CDoppelSchnitt, CBaseBearbeitung, VERSIONABLE_SCHEMA | CDoppelSchnitt::kVersion)

CDoppelSchnitt::CDoppelSchnitt(CBearbeitetesHolz& holz, const CEbene& ebeneA, const CEbene& ebeneB,
                               int nKopfSeite, bool bStumpf)
    : m_nKopfSeite(nKopfSeite)
{
    AddToDataBase(FALSE);
    AddHolz(&holz);
    m_Ebene1 = ebeneA;
    m_Ebene2 = ebeneB;
    m_bStumpf = bStumpf;
}

BOOL CDoppelSchnitt::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_DOPPELSCHNITT);
    return TRUE;
}

// A plane runs along the member when its normal is perpendicular to the x direction: with x =
// (1,0,0) the normal (0,1,0) gives 0, the normal (0.6,0,0.8) gives 0.6. One such plane is enough
// for true.
bool CDoppelSchnitt::EbeneLaengs(const CBearbeitetesHolz& holz) const
{
    CPunkt x;
    holz.GetRichtungX(x);
    return IsZero(x.Skalarprodukt(m_Ebene1.GetNormale())) || IsZero(x.Skalarprodukt(m_Ebene2.GetNormale()));
}

void CDoppelSchnitt::VorSequenz(CBearbeitetesHolz* pHolz)
{
    CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper || EbeneLaengs(*pHolz))
        return;
    CPunkt x;
    pHolz->GetRichtungX(x);
    // The end head moves by +1.0 along x and the start head by -1.0, so each moves away from the
    // rest of the member.
    pKoerper->VerschiebeFlaechen(m_nKopfSeite, m_nKopfSeite == CHolzFlaeche::kEndKopf ? kVorschub : -kVorschub,
                                 x, FALSE);
}

BOOL CDoppelSchnitt::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper())
        return FALSE;
    if (EbeneLaengs(*pHolz))
    {
        // This reference keeps the object alive through its own deletion until the method has
        // returned.
        const CRefPointer<CBaseBearbeitung> pHalten(this);
        CLoeschDienste::Get().LoescheBearbeitung(this);
        return FALSE;
    }
    CPunkt x;
    pHolz->GetRichtungX(x);
    const bool bEnde = m_nKopfSeite == CHolzFlaeche::kEndKopf;
    CRefObjectArray<CFlaeche> flaechen(1);
    for (CEbene* pEbene : {&m_Ebene1, &m_Ebene2})
    {
        // Both normals point out of the head.
        const double dNx = x.Skalarprodukt(pEbene->GetNormale());
        // At the end head a normal with x share -0.6 is turned, at the start head one with +0.6.
        // Zero cannot occur here, since EbeneLaengs has already sorted it out.
        if (bEnde ? dNx < 0.0 : dNx > 0.0)
            pEbene->Umdrehen();
        const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
        pFlaeche->SetFlaechenArt(m_nKopfSeite);
        pFlaeche->SetEbene(*pEbene, 0);
        flaechen.Add(pFlaeche);
    }
    return MehrEbenenSchnittHolz(flaechen, pHolz, m_bStumpf ? FALSE : TRUE, TRUE, 10.0);
}

void CDoppelSchnitt::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (!pAbbildung)
        return;
    m_Ebene1.Abbilden(*pAbbildung);
    m_Ebene2.Abbilden(*pAbbildung);
}

void CDoppelSchnitt::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    if (SerializeVersion(ar, kVersion, 1) == 2)
    {
        if (ar.IsStoring())
            ar << static_cast<LONG>(m_bStumpf ? 1 : 0) << static_cast<LONG>(m_nKopfSeite);
        else
        {
            LONG nStumpf = 0, nKopfSeite = 0;
            ar >> nStumpf >> nKopfSeite;
            m_bStumpf = nStumpf != 0;
            m_nKopfSeite = nKopfSeite;
        }
        m_Ebene1.Serialize(ar);
        m_Ebene2.Serialize(ar);
    }
    for (CEbene* pEbene : {&m_Ebene1, &m_Ebene2})
        if (!pEbene->IsValid())
            *pEbene = CAbschneiden::Standardebene();
}
