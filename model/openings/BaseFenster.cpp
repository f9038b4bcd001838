/*
 * Sets up windows, stores their two extra values, decides in which planes they lie, labels and
 * compares them, and converts the windows of older projects. InitFenster gives a window its
 * default macro and marks its four patterns. For the conversion, KonvertiereFenster first gathers
 * the old windows and then hands each old roof window to ErzeugeDachFensterAusAltFenster, which
 * builds the new one before it deletes the old.
 */
#include "model/openings/BaseFenster.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/DachFenster.h"
#include "model/openings/FensterMakro.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DachFensterIds.h"
#include "sprache/common/ids/KaminIds.h"
#include "values/ValueArchive.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"

#include <cmath>

IMPLEMENT_SERIAL(CBaseFenster, CAuswechslung, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_DYNAMIC(CFenster, CBaseFenster)

namespace
{
constexpr WORD kBaseFensterVersion = 2;
// Versions 3 to 5 hold what 2 holds.
constexpr WORD kBaseFensterHoechsteVersion = 5;
// A window's trimming patterns are placed as a window's.
constexpr short kFensterPlatzierung = 2;
} // namespace

CBaseFenster::CBaseFenster(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase)
    : CAuswechslung(pTraegerFlaeche, bInDataBase)
{
}

void CBaseFenster::Serialize(CArchive& ar)
{
    CAuswechslung::Serialize(ar);
    // Version 2 is written and anything up to 5 is read the same way. Version 1 leaves both values
    // as they were.
    if (SerializeVersion(ar, kBaseFensterVersion, kBaseFensterHoechsteVersion, 1) >= 2)
        SerializeItems(ar, m_Laenge, m_Zuordnung);
}

void CBaseFenster::InitFenster(BOOL bFremd)
{
    SetStatusBit(kFensterStatus);
    SetLayer(bFremd ? kLayerFremd : kLayer);
    SetStift(kStift);
    SetEigeneFlaeche(TRUE);
    const CRefPointer<CFensterMakro> pMakro(new CFensterMakro(CAuswechslungsMakro::kRechteck));
    // SetFormArt leaves the measures at 0, so they are filled from the new halves before the
    // window receives the macro.
    pMakro->MasseAusForm();
    SetMakro(pMakro);
    // An opening may lack any of the four patterns; those missing are passed over.
    for (CAuswechslungsHolz* pMuster : std::initializer_list<CAuswechslungsHolz*>{
             GetWechselUnten(), GetWechselOben(), GetFuellholzLinks(), GetFuellholzRechts()})
        if (pMuster)
        {
            pMuster->SetArt(kFensterPlatzierung);
            pMuster->SetWerkstoffPruefen(bFremd ? 1 : 0);
        }
    SetSeitenholzWahl(0);
}

void CBaseFenster::SetStoerung(const CPunkt& punkt, double dBreite, double dHoehe)
{
    GetStoerung()->SetMasse(punkt, dBreite, dHoehe, 0, GetTraegerFlaeche());
}

void CBaseFenster::CreateValueMap()
{
    CAuswechslung::CreateValueMap();
}

void CBaseFenster::RegisterWerte()
{
    CAuswechslung::RegisterWerte();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_FENSTER_LAENGE, &m_Laenge},
        {IDV_KAMIN_MUSTERWERT, &m_Zuordnung},
    };
    // The entries point at the members themselves, so the list is valid only for this window.
    AddWerte(werte);
}

BOOL CBaseFenster::LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const
{
    // Tested before the own plane, so a plane of this kind is refused even when the window sits on
    // it.
    if (!pFlaeche || pFlaeche->GetArt() == CTraegerFlaeche::kArtZangen)
        return FALSE;
    const CTraegerFlaeche* pEigene = GetTraegerFlaeche();
    // Decided without the identity object, so a window on a plane that has none still lies in its
    // own plane.
    if (pFlaeche == pEigene)
        return TRUE;
    const CKennungsObject* pKennung = pEigene ? pEigene->GetKennungsObjekt() : nullptr;
    // The null test matters: without it, two planes that both lack an identity object would count
    // as belonging together.
    if (!pKennung || pFlaeche->GetKennungsObjekt() != pKennung)
        return FALSE;
    // The identity object is the owner of the plane: a roof window lies in every plane of its roof
    // side, the layer planes of kinds 14-16 among them; another window only in its layer planes.
    return IsDachFenster() || dynamic_cast<const CSchichtTraegerFlaeche*>(pFlaeche) != nullptr;
}

int CBaseFenster::GetBeschriftung(CString& text, CPunkt& anker, WORD& wStift, WORD& wLayer) const
{
    CPunkt ecken[4];
    // Leaves before any output is written, so the caller may use text, anchor, pen and layer only
    // when the result is 1.
    if (!GetGrundrissEcken(ecken))
        return 0;
    DoubleToDisplayText(text, Double(GetStoerung()->GetHoehe()), kFormatCurrent);
    // The middle of the first side: corners (0, 0) and (4, 0) give (2, 0).
    anker = 0.5 * (ecken[0] + ecken[1]);
    wStift = GetStift();
    wLayer = GetLayer();
    return 1;
}

BOOL CBaseFenster::IsGleich(const CAuswechslung& andere) const
{
    const CStoerung& a = *GetStoerung();
    const CStoerung& b = *andere.GetStoerung();
    const BOOL bMasse = std::fabs(a.GetBreite() - b.GetBreite()) < GeoEps() &&
                        std::fabs(a.GetHoehe() - b.GetHoehe()) < GeoEps();
    // Two roof windows are compared by their measures alone, without their macros. A roof window
    // against a wall window ends at the next test with FALSE.
    if (IsDachFenster() && andere.IsDachFenster())
        return bMasse;
    if (!IsWandFenster() || !andere.IsWandFenster())
        return FALSE;
    const CAuswechslungsMakro* pMakro = GetMakro();
    const CAuswechslungsMakro* pAnderes = andere.GetMakro();
    // Also true when neither window has a macro. With only one macro present, the last line gives
    // FALSE.
    if (pMakro == pAnderes)
        return bMasse;
    return pMakro && pAnderes && bMasse && pMakro->FormGleich(*pAnderes);
}

void CBaseFenster::UebernehmeFensterWerte(const CBaseFenster& quelle)
{
    m_Laenge = quelle.m_Laenge;
    m_Zuordnung = quelle.m_Zuordnung;
}

int KonvertiereFenster()
{
    // Converting adds and deletes windows, so the list is completed before the first conversion
    // and not changed while iterating. The holders keep the old windows alive until their turn.
    std::vector<CRefPointer<CFenster>> alte;
    CTypIter<CFenster> iter(FALSE);
    for (CFenster* pAlt = iter.GetNext(); pAlt; pAlt = iter.GetNext())
        alte.emplace_back(pAlt);
    int nGescheitert = 0;
    // Taken by reference, because a successful conversion empties the holder. Converted windows
    // are sorted out before the call, whose null would otherwise count them as failures.
    for (CRefPointer<CFenster>& pAlt : alte)
        if (pAlt && pAlt->IsDachFenster() && !pAlt->IstKonvertiert() &&
            !ErzeugeDachFensterAusAltFenster(pAlt))
            ++nGescheitert;
    return nGescheitert;
}

CDachFenster* ErzeugeDachFensterAusAltFenster(CRefPointer<CFenster>& alt)
{
    if (!alt || alt->IstKonvertiert())
        return nullptr;
    CDachFenster* pNeu = nullptr;
    try
    {
        // The old window is still untouched at this point, so if the constructor throws, it
        // remains in the project and the caller's holder stays filled.
        pNeu = new CDachFenster(*alt);
    }
    catch (...)
    {
        DropCaughtException("ErzeugeDachFensterAusAltFenster");
        return nullptr;
    }
    // The old window's deletion is a clean-up: the new roof window stands whatever it leaves.
    SwallowExceptions([&] { CLoeschDienste::Get().LoescheAuswechslung(alt); }, "LoescheAuswechslung");
    // Emptied even when the deletion failed, which gives up this reference to the old window.
    alt = nullptr;
    return pNeu;
}
