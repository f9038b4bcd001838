/*
 * Makes the joints between a trimmed member's head and its trimmer, and drops them when the two no
 * longer meet. The trimmed member is the joint's first member and the trimmer its second; the
 * texts and the head check rest on that order. ModifyKoerper asks WechselStehtAmKopf first, and
 * the cut of the base tenon or dovetail follows only when it returns true.
 */
#include "model/machining/WechselZapfen.h"

#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CWechselZapfen, CZapfen, VERSIONABLE_SCHEMA | CWechselZapfen::kVersion)
IMPLEMENT_SERIAL(CWechselZapfenMitBohrung, CWechselZapfen,
                 VERSIONABLE_SCHEMA | CWechselZapfenMitBohrung::kVersion)
IMPLEMENT_SERIAL(CWechselSchwalbe, CSchwalbe, VERSIONABLE_SCHEMA | CWechselSchwalbe::kVersion)

bool WechselStehtAmKopf(CKopfBearbeitung& verbindung, CBearbeitetesHolz* pHolz)
{
    const CBearbeitetesHolz* pWechsel = verbindung.GetZweitesHolz();
    // These cases refuse the cut and delete nothing: a call for the trimmer itself or a missing
    // body does not tell whether the joint still fits.
    if (!pHolz || !pHolz->GetKoerper() || !verbindung.IstErstesHolz(pHolz) || !pWechsel ||
        !pWechsel->GetKoerper())
        return false;
    if (pHolz->SucheKopfPartner(verbindung.IstAmEnde(), verbindung.GetKopfAnKopf()) == pWechsel)
        return true;
    // The joint is deleted only when its partner duty is not 0; with 0 it stays, but the cut is
    // refused all the same. After the deletion the caller's reference may be the last one.
    if (verbindung.GetPartnerPflicht().m_Value != 0)
        CLoeschDienste::Get().LoescheBearbeitung(&verbindung);
    return false;
}

// ---- the trimmer tenon

CWechselZapfen::CWechselZapfen(CBearbeitetesHolz& wechsel, CBearbeitetesHolz& holz, bool bMitAbsatz,
                               BOOL bInDatenbank)
    : CZapfen(LiegtAmAnfang(&holz, &wechsel) ? 0 : 1, bMitAbsatz, FALSE)
{
    AddHolz(&holz);
    if (bInDatenbank)
        AddToDataBase(FALSE);
    // The qualified call takes the base machining's AddHolz, whatever the tenon overrides.
    CBaseBearbeitung::AddHolz(&wechsel);
    SetUserBearbeitung(0);
}

BOOL CWechselZapfen::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text = LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_WECHSELZAPFEN : IDS_BEARB_WECHSELZAPFENLOCH);
    return TRUE;
}

BOOL CWechselZapfen::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // The deletion may let go of the joint's last holders.
    const CRefPointer<CBaseBearbeitung> pHalten(this);
    return WechselStehtAmKopf(*this, pHolz) && CZapfen::ModifyKoerper(pHolz);
}

void CWechselZapfen::Serialize(CArchive& ar)
{
    CZapfen::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}

// ---- with the peg

CWechselZapfenMitBohrung::CWechselZapfenMitBohrung(CBearbeitetesHolz& wechsel, CBearbeitetesHolz& holz,
                                                   bool bMitAbsatz, BOOL bInDatenbank)
    : CWechselZapfen(wechsel, holz, bMitAbsatz, FALSE)
{
    // The base constructor was given FALSE, as the object is still a CWechselZapfen while that
    // runs; here it enters the store with its final type.
    if (bInDatenbank)
        AddToDataBase(FALSE);
}

BOOL CWechselZapfenMitBohrung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_WECHSELZAPFEN_BOHRUNG);
    return TRUE;
}

void CWechselZapfenMitBohrung::Serialize(CArchive& ar)
{
    CWechselZapfen::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}

// ---- the trimmer dovetail

CWechselSchwalbe::CWechselSchwalbe(CBearbeitetesHolz& wechsel, CBearbeitetesHolz& holz)
    : CSchwalbe(&wechsel, &holz, FALSE, FALSE)
{
    SetUserBearbeitung(0);
    CBaseBearbeitung::AddHolz(&wechsel);
    AddToDataBase(FALSE);
}

BOOL CWechselSchwalbe::GetText(CString& text, const CBearbeitetesHolz* pHolz) const
{
    text =
        LoadLanguageString(IstErstesHolz(pHolz) ? IDS_BEARB_WECHSELSCHWALBE : IDS_BEARB_WECHSELSCHWALBENLOCH);
    return TRUE;
}

BOOL CWechselSchwalbe::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    // Holds the dovetail until the return, as the check may delete it.
    const CRefPointer<CBaseBearbeitung> pHalten(this);
    return WechselStehtAmKopf(*this, pHolz) && CSchwalbe::ModifyKoerper(pHolz);
}

void CWechselSchwalbe::Serialize(CArchive& ar)
{
    CSchwalbe::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}
