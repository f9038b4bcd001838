/*
 * Puts a bolt through a double tie and a member it meets by way of a drilled connection, and takes
 * the connection away with the bolt. The shared constructor clears an older bolt of the pair,
 * attaches both members and lets the new connection drill; the two kinds then enter the store.
 * LoescheTeile is reached from the removal message and from the destructor. The two drillings are
 * null in a new bolt and are filled by reading.
 */
#include "model/machining/ZangenBohrung.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/iter/SimpleIter.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/positions/HolzMuster.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CBaseZangenBohrung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CBaseZangenBohrung::kVersion)
IMPLEMENT_SERIAL(CZangenPfetteBohrung, CBaseZangenBohrung,
                 VERSIONABLE_SCHEMA | CZangenPfetteBohrung::kVersion)
IMPLEMENT_SERIAL(CZangenSparrenBohrung, CBaseZangenBohrung,
                 VERSIONABLE_SCHEMA | CZangenSparrenBohrung::kVersion)

namespace
{
// The settings' diameter of a tie's bolt through the member.
double BolzenDurchmesser(const CBearbeitetesHolz& holz)
{
    const CVerbindungsEinstellungen* pMasse = GetEinstellungen<CVerbindungsEinstellungen>();
    if (!pMasse)
        return 0.0;
    return KindCast<const CSparren>(holz.GetMuster()) ? pMasse->m_Bohrdurchmesser_2
                                                      : pMasse->m_Bohrdurchmesser_1;
}
} // namespace

CBaseZangenBohrung::CBaseZangenBohrung(CBearbeitetesHolz& zange, CBearbeitetesHolz& holz)
{
    // Runs before the members are attached, so the search in the tie's list cannot come upon this
    // new bolt.
    KillAlteBearbeitung(&zange, &holz);
    SetUserBearbeitung(0);
    AddHolz(zange);
    AddHolz(holz);
    const CRefPointer<CBohrungsVerbindung> pVerbindung(new CBohrungsVerbindung(zange, holz, 1, true));
    m_pVerbindung = pVerbindung;
    // The diameter must be set before ModifyKoerper below, which drills.
    SetzeGesetzt(pVerbindung->m_Durchmesser, BolzenDurchmesser(holz));
    pVerbindung->SetUserBearbeitung(0);
    pVerbindung->ModifyKoerper(&zange);
}

CBaseZangenBohrung::~CBaseZangenBohrung()
{
    LoescheTeile();
}

void CBaseZangenBohrung::LoescheTeile()
{
    // The parts are copied and the members cleared before anything is deleted: a drilling that
    // goes can look for the bolt holding it, and HaeltBohrung then no longer answers for this one,
    // so the deletion does not come back here.
    const CPtr<CBaseBearbeitung> teile[] = {static_cast<CBaseBearbeitung*>(m_pBohrung1),
                                            static_cast<CBaseBearbeitung*>(m_pBohrung2),
                                            static_cast<CBohrungsVerbindung*>(m_pVerbindung)};
    m_pBohrung1 = nullptr;
    m_pBohrung2 = nullptr;
    m_pVerbindung = nullptr;
    // Dropped: what could not be deleted stays with its members until their next update.
    SwallowExceptions(
        [&]
        {
            for (const CPtr<CBaseBearbeitung>& pTeil : teile)
                if (pTeil)
                    CLoeschDienste::Get().LoescheBearbeitung(pTeil);
        },
        "CBaseZangenBohrung::LoescheTeile()");
}

void CBaseZangenBohrung::OnBearbMessageAll(int nNachricht)
{
    if (nNachricht == kBearbeitungEntfernt)
        LoescheTeile();
    CBaseBearbeitung::OnBearbMessageAll(nNachricht);
}

BOOL CBaseZangenBohrung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text.Empty();
    return FALSE;
}

void CBaseZangenBohrung::LoescheBolzen(CBearbeitetesHolz* pZange, CBearbeitetesHolz* pAnderes)
{
    if (!pZange)
        return;
    for (const CRefPointer<CBaseBearbeitung>& pAlt : pZange->GetBearbeitungen().GetFolge())
    {
        bool bGeloescht = false;
        // Dropped: the entry is reported and the walk goes on with the next one.
        SwallowExceptions(
            [&]
            {
                // Either kind of bolt matches, so a new bolt of one kind also replaces one of the
                // other between the same two members.
                if (KindCast<CBaseZangenBohrung>(static_cast<CBaseBearbeitung*>(pAlt)) &&
                    (pAlt->GetErstesHolz() == pAnderes || pAlt->GetZweitesHolz() == pAnderes))
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    bGeloescht = true;
                }
            },
            "Exception in CBaseZangenBohrung::KillAlteBearbeitung()");
        // The walk ends with the first bolt deleted and does not go on through a list the deletion
        // has changed; bGeloescht stays false when the deletion throws.
        if (bGeloescht)
            return;
    }
}

BOOL CBaseZangenBohrung::ModifyKoerper(CBearbeitetesHolz*)
{
    return TRUE;
}

BOOL CBaseZangenBohrung::HaeltBohrung(const CBohrung* pBohrung) const
{
    // The null test comes first, as a null drilling would otherwise equal an empty m_pBohrung1 and
    // a new bolt would seem to hold it.
    return pBohrung && (pBohrung == static_cast<const CBohrung*>(m_pVerbindung) || pBohrung == m_pBohrung1 ||
                        pBohrung == m_pBohrung2);
}

CBaseZangenBohrung* CBaseZangenBohrung::FindeBesitzer(const CBohrung& bohrung)
{
    CTypIter<CBaseZangenBohrung> iter;
    for (CBaseZangenBohrung* pBolzen = iter.GetNext(); pBolzen; pBolzen = iter.GetNext())
        if (pBolzen->HaeltBohrung(&bohrung))
            return pBolzen;
    return nullptr;
}

void CBaseZangenBohrung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (ar.IsStoring())
    {
        ar.WriteObject(static_cast<CBohrungsVerbindung*>(m_pVerbindung));
        ar.WriteObject(static_cast<CBohrung*>(m_pBohrung1));
        ar.WriteObject(static_cast<CBohrung*>(m_pBohrung2));
        return;
    }
    // A version 1 record holds two references, read as the drillings, and the connection stays
    // null; version 2 holds three, the connection first. The order here must stay that of the
    // writing above.
    m_pVerbindung = wVersion >= 2 ? ReadObjectOf<CBohrungsVerbindung>(ar) : nullptr;
    m_pBohrung1 = ReadObjectOf<CBohrung>(ar);
    m_pBohrung2 = ReadObjectOf<CBohrung>(ar);
}

// ---- the two kinds

CZangenPfetteBohrung::CZangenPfetteBohrung(CBearbeitetesHolz& zange, CBearbeitetesHolz& pfette)
    : CBaseZangenBohrung(zange, pfette)
{
    // Done here and not in the base constructor, where the object would not yet be a
    // CZangenPfetteBohrung.
    AddToDataBase(FALSE);
}

BOOL CZangenPfetteBohrung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_ZANGE_PFETTE_BOHRUNG);
    return TRUE;
}

void CZangenPfetteBohrung::Serialize(CArchive& ar)
{
    CBaseZangenBohrung::Serialize(ar);
    SerializeVersion(ar, kVersion, kVersion);
}

CZangenSparrenBohrung::CZangenSparrenBohrung(CBearbeitetesHolz& zange, CBearbeitetesHolz& sparren)
    : CBaseZangenBohrung(zange, sparren)
{
    AddToDataBase(FALSE);
}

BOOL CZangenSparrenBohrung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_BEARB_ZANGE_SPARREN_BOHRUNG);
    return TRUE;
}

void CZangenSparrenBohrung::Serialize(CArchive& ar)
{
    CBaseZangenBohrung::Serialize(ar);
    // The kind has a version word of its own behind the bolt's record, so the two count
    // separately: this one stands at 1 while the bolt's part is at 2.
    SerializeVersion(ar, kVersion, kVersion);
}
