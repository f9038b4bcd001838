/*
 * Turns the measured underside of a purlin and the bracket pattern's distances into one starting
 * point and sets one or two drilling rows there. The constructor clears the older machining first,
 * then adds the bracket piece and the purlin in that order; the later tests on the first and
 * second member depend on it. Removal arrives by messages: losing the piece deletes the machining,
 * and the machining's own removal deletes the row in the purlin. The two row references are the
 * only state kept here, and they are what the archive holds beyond the base's part.
 */
#include "model/computation/PfettenKonsolenBohrung.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "model/computation/Konsole.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/KonsoleIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(CPfettenKonsolenBohrung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CKonsole::kVersion)

namespace
{
// The drilling row of the bracket at the point: the settings' second drill diameter, the pattern's
// count and spacing, all set; made by the bracket, in the store.
CRefPointer<CBohrung> KonsolenBohrreihe(CHolz& holz, const CPunkt& punkt, const CKonsole& muster)
{
    CRefPointer<CBohrung> pBohrung(new CBohrung(holz, punkt, IDS_KIND_BRACKET, 0, true));
    const CVerbindungsEinstellungen* pEinstellungen = GetEinstellungen<CVerbindungsEinstellungen>();
    // Without connection settings the diameter is 0, and the row is made all the same.
    SetzeGesetzt(pBohrung->m_Durchmesser, pEinstellungen ? pEinstellungen->m_Bohrdurchmesser_2 : 0.0);
    SetzeGesetzt(pBohrung->m_Anzahl, muster.m_iAnzahlBohrungen.m_Value);
    SetzeGesetzt(pBohrung->m_Abstand, muster.m_dBohrAbstand.m_Value);
    pBohrung->SetUserBearbeitung(0);
    return pBohrung;
}
} // namespace

CPfettenKonsolenBohrung::CPfettenKonsolenBohrung(CHolz& konsole)
{
    const auto* pPosition = dynamic_cast<const CPositionKonsole*>(konsole.GetPosition());
    const CKonsole* pMuster = pPosition ? pPosition->GetKonsole() : nullptr;
    CHolz* pPfette = pPosition ? pPosition->GetPfette() : nullptr;
    // Leaves before AddToDataBase, so an empty machining is not put in the store here and joins no
    // member.
    if (!pMuster || !pPfette)
        return;
    AddToDataBase(FALSE);
    KillAlteBearbeitung(&konsole, pPfette);
    SetUserBearbeitung(0);
    AddHolz(konsole);
    AddHolz(*pPfette);
    const std::optional<SPfettenUnterseite> unterseite = MessePfettenUnterseite(*pPfette);
    // With no holes or no measurable underside the machining stays in the store, joined to both
    // members but without rows.
    if (pMuster->m_iAnzahlBohrungen.m_Value <= 0 || !unterseite)
        return;
    // The distance counts from the picked end: with a length of 5.0 and a distance of 0.1 the row
    // starts at 4.9 for kEndKopf, else at 0.1.
    const double x = pMuster->m_iPfettenKopf.m_Value == CKonsole::kEndKopf
                         ? unterseite->dLaenge - pMuster->m_dBohrAbstandKopf.m_Value
                         : pMuster->m_dBohrAbstandKopf.m_Value;
    const CPunkt e = unterseite->ursprung + x * unterseite->x + (unterseite->dBreite / 2.0) * unterseite->y;
    m_pBohrungKonsole = KonsolenBohrreihe(konsole, e, *pMuster);
    const CHolzMuster* pPfettenMuster = pPfette->GetMuster();
    // Only the piece that the position lists as number 1 drills the purlin, so the other pieces of
    // the bracket do not repeat that row.
    if (pPosition->GetHolzNr(1) == &konsole && pPfettenMuster)
        m_pBohrungPfette =
            KonsolenBohrreihe(*pPfette, e + CPunkt(0, 0, pPfettenMuster->GetStaerkeMass()), *pMuster);
}

CPfettenKonsolenBohrung::~CPfettenKonsolenBohrung()
{
    LoescheBohrungPfette();
}

void CPfettenKonsolenBohrung::LoescheBohrungPfette()
{
    const CPtr<CBaseBearbeitung> pBohrung(static_cast<CBohrung*>(m_pBohrungPfette));
    // Emptied before the deletion, so a second call, such as the destructor's after the removal
    // message, finds null and deletes nothing twice.
    m_pBohrungPfette = nullptr;
    // Dropped: a drilling that could not be deleted stays with the purlin until its next update.
    SwallowExceptions(
        [&]
        {
            if (pBohrung)
                CLoeschDienste::Get().LoescheBearbeitung(pBohrung);
        },
        "CPfettenKonsolenBohrung::LoescheBohrungPfette()");
}

void CPfettenKonsolenBohrung::OnBearbMessageAll(int nNachricht)
{
    if (nNachricht == kBearbeitungEntfernt)
        LoescheBohrungPfette();
    CBaseBearbeitung::OnBearbMessageAll(nNachricht);
}

BOOL CPfettenKonsolenBohrung::OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz)
{
    // Only the loss of the first member, the bracket piece, is handled here; news of the purlin
    // goes on to the base.
    if (nNachricht == kHolzEntfernt && pHolz && pHolz == GetErstesHolz())
    {
        CLoeschDienste::Get().LoescheBearbeitung(this);
        return TRUE;
    }
    return CBaseBearbeitung::OnHolzMessage(nNachricht, pHolz);
}

BOOL CPfettenKonsolenBohrung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_PFETTEN_KONSOLEN_BOHRUNG);
    return TRUE;
}

void CPfettenKonsolenBohrung::KillAlteBearbeitung(CBearbeitetesHolz* pKonsole, CBearbeitetesHolz* pPfette)
{
    if (!pKonsole)
        return;
    for (const CRefPointer<CBaseBearbeitung>& pAlt : pKonsole->GetBearbeitungen().GetFolge())
    {
        bool bGeloescht = false;
        // Dropped: the entry is reported and the walk goes on with the next one.
        SwallowExceptions(
            [&]
            {
                auto* pAlte = KindCast<CPfettenKonsolenBohrung>(static_cast<CBaseBearbeitung*>(pAlt));
                if (!pAlte || pAlte == this || pAlte->GetZweitesHolz() != pPfette)
                    return;
                // The piece itself lives on here, so its row has to be deleted expressly; deleting
                // the old machining takes only the purlin's row along.
                const CRefPointer<CBohrung> pInKonsole = pAlte->m_pBohrungKonsole;
                if (pInKonsole)
                    CLoeschDienste::Get().LoescheBearbeitung(pInKonsole);
                pAlte->LoescheBohrungPfette();
                CLoeschDienste::Get().LoescheBearbeitung(pAlte);
                bGeloescht = true;
            },
            "Exception in CPfettenKonsolenBohrung::KillAlteBearbeitung()");
        // A return inside the lambda leaves only the lambda, so the flag carries the success out.
        // An exception before it is set lets the walk continue.
        if (bGeloescht)
            return;
    }
}

void CPfettenKonsolenBohrung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    SerializeVersion(ar, CKonsole::kVersion, CKonsole::kHoechsteVersion, 1);
    if (ar.IsStoring())
    {
        // Reading takes the rows in this same order. Swapped, LoescheBohrungPfette would delete
        // the row in the piece.
        ar.WriteObject(static_cast<CBohrung*>(m_pBohrungKonsole));
        ar.WriteObject(static_cast<CBohrung*>(m_pBohrungPfette));
        return;
    }
    m_pBohrungKonsole = ReadObjectOf<CBohrung>(ar);
    m_pBohrungPfette = ReadObjectOf<CBohrung>(ar);
}
