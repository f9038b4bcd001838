/*
 * Divides a member at one stored plane and keeps the material on both sides, unlike the base
 * class, which drops a band. ModifyKoerper first asks KreuztAchse whether the plane may cut, then
 * divides the body, joins both sides into one list and passes it to the inherited VerteileStuecke.
 */
#include "model/machining/TeilenKante.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/NumberFunctions.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KoerperTeilen.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CTeilen_Kante, CTeilen, VERSIONABLE_SCHEMA | 1)

CTeilen_Kante::CTeilen_Kante(CBearbeitetesHolz& holz, const CEbene& ebene)
{
    SwallowExceptions(
        [&]
        {
            AddToDataBase(FALSE);
            AddHolz(holz);
            m_Ebene = ebene;
        },
        " Fehler in CTeilen_Kante::CTeilen_Kante(CHolz &Holz, CEbene &Ebene)");
}

BOOL CTeilen_Kante::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_TEILEN_KANTE);
    return TRUE;
}

BOOL CTeilen_Kante::KreuztAchse(const CPunkt& x) const
{
    // For x = (1, 0, 0), the normal (0, 0, 1) gives 0 and is refused, while the slanted (0.6, 0,
    // 0.8) gives 0.6 and cuts.
    return m_Ebene.IsValid() && !IsZero(m_Ebene.GetNormale().Skalarprodukt(x));
}

BOOL CTeilen_Kante::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    if (!pKoerper || pHolz != GetErstesHolz())
        return TRUE;
    const bool bOk = SwallowExceptions(
        [&]
        {
            CPunkt x;
            pHolz->GetRichtungX(x);
            // This leaves only the lambda, so the method still returns TRUE with the body
            // unchanged.
            if (!KreuztAchse(x))
                return;
            const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
            pFlaeche->SetEbene(m_Ebene, 0);
            pFlaeche->SetFlaechenArt(KopfArtZurNormalen(*pFlaeche->GetNormale(), x));
            CRefObjectArray<CFlaeche> flaechen(1);
            flaechen.Add(pFlaeche);
            CMehrEbenenSchnitt schnitt(flaechen, FALSE);
            // The body stays referenced while the cut reads it and the member takes its pieces.
            const CRefPointer<CHolzMultiPlane> pVorher(pKoerper);
            CRefObjectArray<CHolzMultiPlane> erste(1), zweite(1);
            if (!TeileKoerper(*pVorher, schnitt, x, erste, zweite) || erste.GetSize() == 0 ||
                zweite.GetSize() == 0)
                return;
            // The pieces of the second side go behind those of the first, and the member keeps the
            // first entry of the joined list.
            for (int i = 1; i <= zweite.GetSize(); ++i)
                erste.Add(zweite.GetAt(i));
            VerteileStuecke(*pHolz, erste);
        });
    if (!bOk)
        ReportCaughtFailure(" Fehler in BOOL CTeilen_Kante::ModifyKoerper(CHolz& Holz)");
    // TRUE means that no exception was caught, not that the body was divided;
    // CTeilen::ModifyKoerper answers FALSE when it cuts nothing.
    return bOk ? TRUE : FALSE;
}

void CTeilen_Kante::Serialize(CArchive& ar)
{
    // The base part with its own version comes first, then this version, then the plane; reading
    // relies on the same order.
    CTeilen::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    m_Ebene.Serialize(ar);
}
