/*
 * Cuts the seat of the eaves boarding into members automatically and supplies the lookups shared
 * with the hand-placed kind. The machinings store no thickness: ModifyKoerper finds the member's
 * carrier planes and reads it from their rafter pattern at each run. It then cuts along the wall
 * edges of the boarding faces, or hands the member to CTraufschalungOperation if it is a hip
 * rafter or no edge gave a cut. A hand-placed boarding on the member switches the automatic cut
 * off. A new automatic machining first removes an older one from its member.
 */
#include "model/computation/TraufschalungsBearbeitung.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TraufschalungOperation.h"
#include "model/machining/AutoBearbeitungsDienste.h"
#include "model/machining/FirstSpalt.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/HolzMuster.h"
#include "model/rooflayers/SchalungsFlaeche.h"
#include "model/rooflayers/Schalungskante.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

// Each class writes a version word of its own after that of its base, so the derived kinds have
// two in the stream.
IMPLEMENT_SERIAL(CBaseTraufschalung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CBaseTraufschalung::kVersion)
IMPLEMENT_SERIAL(CSparrenTraufschalung, CBaseTraufschalung, VERSIONABLE_SCHEMA | CBaseTraufschalung::kVersion)
IMPLEMENT_SERIAL(CGrat_und_FlugsparrenTraufschalung, CBaseTraufschalung,
                 VERSIONABLE_SCHEMA | CBaseTraufschalung::kVersion)

namespace
{
// The wall edges' kind among the boarding edges.
constexpr int kWandKante = CSchalungskante::kWandKante;

// Writes the version word, or reads one that is not looked at.
void SerializeUngepruefteVersion(CArchive& ar, WORD wVersion)
{
    if (ar.IsStoring())
    {
        ar << wVersion;
        return;
    }
    // The value is unused, but the word has to be taken from the stream or all later reads would
    // be off by its size.
    WORD wGelesen = 0;
    ar >> wGelesen;
}

// The eaves-boarding thickness of the member: its first carrier plane's, else its second's.
double DickeDes(const CTraegerFlaeche* pErste, const CTraegerFlaeche* pZweite)
{
    // A plane that is missing or gives 0 lets the next one decide: with 0 from the first and 0.024
    // from the second the result is 0.024. Without either it is 0, and ModifyKoerper cuts nothing.
    double d = 0.0;
    for (const CTraegerFlaeche* pTraeger : {pErste, pZweite})
        if (pTraeger && IsZero(d))
            d = TraufschalungsDicke(*pTraeger);
    return d;
}

// The seat under each wall edge of the plane's boarding faces that crosses the member, each cut into
// the body as it stands after the last; whether one was cut.
bool SchneideAnWandKanten(CHolz& holz, CTraegerFlaeche& traeger, double d)
{
    const CRefObjectArray<CFlaeche>* pFlaechen = traeger.GetSchalungsFlaechen();
    if (!pFlaechen)
        return false;
    CPunkt x;
    holz.GetRichtungX(x);
    bool bGeschnitten = false;
    const CRefObjectArray<CFlaeche>& flaechen = *pFlaechen;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        auto* pFlaeche = KindCast<CSchalungs_Flaeche>(flaechen.GetAt(i));
        const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
        if (!pEbene)
            continue;
        const CPunkt& n = pEbene->GetNormale();
        for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
        {
            const CKurve* pKurve = pFlaeche->GetKurve(k);
            // Each edge is turned to run along the curve as it is taken.
            for (int e = 1; e <= pKurve->GetAnzahlKanten(); ++e)
            {
                auto* pKante = KindCast<CSchalungskante>(pKurve->GetKante(e));
                // The body is fetched anew for each edge, because a cut for an earlier edge has
                // replaced it.
                CHolzMultiPlane* pKoerper = holz.GetKoerper();
                if (!pKante || !pKoerper || pKante->GetKantenArt() != kWandKante ||
                    !pKante->KreuztHolz(&holz))
                    continue;
                // The seat is a copy of the boarding plane, moved by the thickness against its
                // normal; the plane of the boarding face itself stays unchanged for the next
                // edges.
                CEbene unten(*pEbene);
                unten.VerschiebeNormal(-d);
                // Two planes bound the seat: one through the wall edge, spanned by the edge and
                // the normal of the boarding face, and the lowered one. Each gets its own face
                // kind.
                CRefObjectArray<CFlaeche> kette =
                    FlaechenAufEbenen({CEbene(*pKante->GetAnfangsPunkt(), n, pKante->GetRichtung())},
                                      CBaseTraufschalung::kSitzSeite);
                kette.Add(FlaechenAufEbenen({unten}, CBaseTraufschalung::kSitzFlaeche).GetAt(1));
                CMehrEbenenSchnitt schnitt(kette, FALSE);
                CRefObjectArray<CHolzMultiPlane> teile(1);
                // An edge whose cut fails or leaves no piece changes nothing and does not count as
                // cut.
                if (!SchneideMehrEbenen(*pKoerper, schnitt, x, teile) || teile.GetSize() == 0)
                    continue;
                bGeschnitten = true;
                // The pieces are joined into one body, since the member holds just one and the
                // next edge must cut all of them.
                CHolzMultiPlane* pErstes = teile.GetAt(teile.m_nBase);
                for (int t = teile.m_nBase + 1; t <= teile.GetUpperBound(); ++t)
                    pErstes->UebernehmeKopien(teile.GetAt(t));
                holz.SetKoerper(pErstes);
            }
        }
    }
    // False makes ModifyKoerper fall back on the boarding bodies.
    return bGeschnitten;
}
} // namespace

// The position's planes come first; the member's own plane only fills a missing first one. Both
// results can be null, so callers have to test them.
void TraegerFlaechenDes(const CHolz& holz, CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite)
{
    pErste = pZweite = nullptr;
    if (const CBasePosition* pPosition = holz.GetPosition())
        pPosition->GetTraegerFlaechen(pErste, pZweite);
    if (!pErste)
        pErste = holz.GetTraegerFlaeche();
}

BOOL HatTraufschalungBearbeitung(const CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (KindCast<CTraufschalung_Bearbeitung>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
            return TRUE;
    return FALSE;
}

// ---- the automatic kinds

namespace
{
// The hip and the verge-rafter passes give their member the same two machinings.
void TraufschalungUndFirstSpalt(CHolz& holz)
{
    // The project store holds it from here on, the member lists it.
    const CRefPointer<CGrat_und_FlugsparrenTraufschalung> pSchalung(
        new CGrat_und_FlugsparrenTraufschalung(holz, TRUE));
    // The ridge gap is renewed after the boarding machining has been created, for both passes
    // alike.
    CFirstSpalt::ErneuereFuer(holz);
}
} // namespace

void CAutoBearbeitungsDienste::GratBearbeitung(CHolz& holz)
{
    TraufschalungUndFirstSpalt(holz);
}

void CAutoBearbeitungsDienste::FlugSparrenBearbeitung(CHolz& holz)
{
    TraufschalungUndFirstSpalt(holz);
}

CBaseTraufschalung::CBaseTraufschalung()
{
    // The 0 marks the machining as automatic, which KillAlteBearbeitung looks for; the hand-placed
    // kind sets 1 afterwards.
    SetUserBearbeitung(0);
}

void CBaseTraufschalung::WirdAutomatischeVon(CHolz& holz, BOOL bSpeichern)
{
    // The old machining is removed while the new one is not yet on the member.
    KillAlteBearbeitung(&holz, &holz);
    AddHolz(&holz);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CBaseTraufschalung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeUngepruefteVersion(ar, kVersion);
}

void CSparrenTraufschalung::Serialize(CArchive& ar)
{
    CBaseTraufschalung::Serialize(ar);
    SerializeUngepruefteVersion(ar, kVersion);
}

void CGrat_und_FlugsparrenTraufschalung::Serialize(CArchive& ar)
{
    CBaseTraufschalung::Serialize(ar);
    SerializeUngepruefteVersion(ar, kVersion);
}

BOOL CBaseTraufschalung::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IDS_SPARREN_TRAUFSCHALUNG);
    const auto* pSparren = pHolz ? KindCast<const CSparren>(pHolz->GetMuster()) : nullptr;
    // The text already holds the bare label here, although FALSE is returned for a member without
    // a rafter pattern.
    if (!pSparren)
        return FALSE;
    text += " " + DoubleToText(pSparren->m_Traufschalung.m_Laenge.m_Value, 3);
    return TRUE;
}

BOOL CBaseTraufschalung::ModifyKoerper(CBearbeitetesHolz* pBearbeitet)
{
    CHolz* pHolz = pBearbeitet ? pBearbeitet->AlsHolz() : nullptr;
    if (!pHolz || !pHolz->GetKoerper())
        return FALSE;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    TraegerFlaechenDes(*pHolz, pErste, pZweite);
    const double d = DickeDes(pErste, pZweite);
    // The first carrier plane is required even if the thickness came from the second, because the
    // wall edges are taken from its boarding faces.
    if (pErste && !HatTraufschalungBearbeitung(pHolz) && !pHolz->IstKehlBohle() && !IsZero(d))
    {
        // The order of the test matters: a hip rafter goes straight to the operation, while any
        // other member is first cut at the wall edges and reaches it only if none was cut. The
        // operation does its work in the constructor, so the object is not used further.
        if (pHolz->IstGratSparren() || !SchneideAnWandKanten(*pHolz, *pErste, d))
            CTraufschalungOperation operation(*pHolz);
    }
    // A member that had a body must still have one after the cut; a lost one is raised as an
    // exception, not answered with FALSE.
    if (!pHolz->GetKoerper())
        ThrowNullPointer();
    return TRUE;
}

// Any automatic boarding counts as the older one, whichever derived class it has and without
// comparing ends; hand-placed ones stay. The walk stops after one deletion.
void CBaseTraufschalung::KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz*)
{
    if (!pHolz)
        return;
    // Dropped: the older one stays beside the new one, which the member's next recomputation shows.
    SwallowExceptions(
        [&]
        {
            for (const CRefPointer<CBaseBearbeitung>& pAlt : pHolz->GetBearbeitungen().GetFolge())
                if (pAlt != this && KindCast<CBaseTraufschalung>(static_cast<CBaseBearbeitung*>(pAlt)) &&
                    pAlt->IstUserBearbeitung() == 0)
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    return;
                }
        },
        "Exception in CBaseBearbeitung::KillAlteBearbeitung()");
}
