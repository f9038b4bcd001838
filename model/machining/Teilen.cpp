/*
 * Divides a member where another crosses it and hands the resulting pieces back to the member.
 * ModifyKoerper takes its directions from the axes of both members, measures the crossing body and
 * cuts the member's body once at each side of it. StueckeJenseits keeps what lies outside, so the
 * band between the two planes drops out. VerteileStuecke is the common way to the member, and the
 * destructor uses it too, with the undivided body as its single piece.
 */
#include "model/machining/Teilen.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CTeilen, CBaseBearbeitung, VERSIONABLE_SCHEMA | 1)

CTeilen::CTeilen(CBearbeitetesHolz& holz, CBearbeitetesHolz& kreuzend)
{
    SwallowExceptions(
        [&]
        {
            for (const CRefPointer<CBaseBearbeitung>& pAlt : holz.GetBearbeitungen().GetFolge())
                if (pAlt->IsKindOf(RUNTIME_CLASS(CTeilen)) &&
                    (pAlt->GetErstesHolz() == &kreuzend || pAlt->GetZweitesHolz() == &kreuzend))
                {
                    // The loop ends right after the deletion, since the list it walks may have
                    // changed; one older split is replaced at most.
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    break;
                }
            AddHolz(holz);
            AddHolz(kreuzend);
            AddToDataBase(FALSE);
        },
        " Fehler in CTeilen::CTeilen(CHolz &Holz, CHolz &Trennholz)");
}

CTeilen::~CTeilen()
{
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pHolz = GetErstesHolz();
            if (!pHolz || !pHolz->GetKoerper())
                return;
            // One piece alone leaves nothing for further split pieces, which is how the member
            // loses those it had.
            CRefObjectArray<CHolzMultiPlane> ganz(1);
            ganz.Add(pHolz->GetKoerper());
            VerteileStuecke(*pHolz, ganz);
        },
        " Fehler in CTeilen::~CTeilen()");
}

BOOL CTeilen::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_TEILEN_HOLZ);
    return TRUE;
}

namespace
{
// The pieces of the body beyond the plane n · x = d on the side the normal points to.
void StueckeJenseits(CHolzMultiPlane& koerper, const CPunkt& n, double d, const CPunkt& x,
                     CRefObjectArray<CHolzMultiPlane>& ziel)
{
    const CEbene ebene(n, d);
    const CRefPointer<CHolzFlaeche> pFlaeche(new CHolzFlaeche);
    pFlaeche->SetEbene(ebene, 0);
    pFlaeche->SetFlaechenArt(KopfArtZurNormalen(n, x));
    CRefObjectArray<CFlaeche> flaechen(1);
    flaechen.Add(pFlaeche);
    CMehrEbenenSchnitt schnitt(flaechen, FALSE);
    CRefObjectArray<CHolzMultiPlane> erste(1), zweite(1);
    if (!TeileKoerper(koerper, schnitt, x, erste, zweite))
        return;
    for (CRefObjectArray<CHolzMultiPlane>* pSeite : {&erste, &zweite})
        for (int i = 1; i <= pSeite->GetSize(); ++i)
        {
            // Which list holds which side is not assumed; the extent along n decides. With d = 2
            // and a body from 0 to 5, the piece 0 to 2 has dMin 0 and is left out, the piece 2 to
            // 5 has dMin 2 and passes thanks to the tolerance.
            double dMin = 0.0, dMax = 0.0;
            if (GetKoerperAusdehnung(*pSeite->GetAt(i), n, dMin, dMax) && dMin > d - GeoEps())
                ziel.Add(pSeite->GetAt(i));
        }
}
} // namespace

BOOL CTeilen::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    CBearbeitetesHolz* pKreuzend = GetZweitesHolz();
    if (!pHolz || pHolz != GetErstesHolz() || !pKreuzend || !pHolz->GetKoerper() || !pKreuzend->GetKoerper())
        return FALSE;
    // Turns TRUE only after the hand-over, so every early return below and every caught exception
    // reports FALSE.
    BOOL bErgebnis = FALSE;
    if (!SwallowExceptions(
            [&]
            {
                CHolzMultiPlane& koerper = *pHolz->GetKoerper();
                const CHolzMultiPlane& kreuzend = *pKreuzend->GetKoerper();
                CPunkt xk, xt;
                pHolz->GetRichtungX(xk);
                pKreuzend->GetRichtungX(xt);
                // The normal of the plane of both axes; none for parallel members.
                CPunkt n = xk.Kreuzprodukt(xt);
                if (!n.Normiere())
                    return;
                // Axes that cross in the view are not enough: bodies reaching 0 to 0.2 and 0.3 to
                // 0.5 along n pass each other, and the member stays whole.
                double kMin = 0.0, kMax = 0.0, tMin = 0.0, tMax = 0.0, lo = 0.0, hi = 0.0;
                if (!GetKoerperAusdehnung(koerper, n, kMin, kMax) ||
                    !GetKoerperAusdehnung(kreuzend, n, tMin, tMax) ||
                    !IntervalleUeberlappenEcht(lo, hi, kMin, kMax, tMin, tMax))
                    return;
                // The crossing member's sides across its axis within that plane bound the band.
                CPunkt quer = n.Kreuzprodukt(xt);
                quer.Normiere();
                double a1 = 0.0, a2 = 0.0;
                if (!GetKoerperAusdehnung(kreuzend, quer, a1, a2))
                    return;
                CRefObjectArray<CHolzMultiPlane> stuecke(1);
                // The lower side needs the reversed normal, and with it the reversed distance. For
                // a1 = 2 and a2 = 2.2 on a body from 0 to 5, this call keeps 0 to 2 and the next
                // keeps 2.2 to 5.
                StueckeJenseits(koerper, -quer, -a1, xk, stuecke);
                StueckeJenseits(koerper, quer, a2, xk, stuecke);
                // An empty list is not handed over; the member keeps its body.
                if (stuecke.GetSize() == 0)
                    return;
                VerteileStuecke(*pHolz, stuecke);
                bErgebnis = TRUE;
            }))
        ReportCaughtFailure("Fehler in CTeilen::ModifyKoerper");
    return bErgebnis;
}

void CTeilen::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

void CTeilen::VerteileStuecke(CBearbeitetesHolz& holz, CRefObjectArray<CHolzMultiPlane>& stuecke)
{
    holz.VerteileTeilkoerper(stuecke, this);
}
