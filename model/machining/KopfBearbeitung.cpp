/*
 * Runs the cycle that the head machinings share. ModifyKoerper is the centre: it settles the
 * partner, has the virtual ErzeugeKopfKoerper fill m_pKopfKoerper and registers that body with the
 * first member. The order of the member list carries the roles, the first member bearing the head
 * and the second being the partner, so AddHolz, LoeseHoelzer and the queries all read their answer
 * from a position in it. LoeseHoelzer is the way back, and Serialize keeps the body and flags
 * between sessions.
 */
#include "model/machining/KopfBearbeitung.h"

#include "core/ReadObjectOf.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CKopfBearbeitung, CBaseBearbeitung, VERSIONABLE_SCHEMA | CKopfBearbeitung::kVersion)

CKopfBearbeitung::CKopfBearbeitung(int nAmEnde, int nStandardwerte)
    : m_nStandardwerte(nStandardwerte), m_PartnerPflicht(1), m_AmEnde(nAmEnde)
{
}

const CVerbindungsEinstellungen& CKopfBearbeitung::Verbindungsmasse()
{
    // Static, because the function returns a reference: the fallback has to outlive the call.
    static const CVerbindungsEinstellungen s_keine;
    const CVerbindungsEinstellungen* pMasse = GetEinstellungen<CVerbindungsEinstellungen>();
    return pMasse ? *pMasse : s_keine;
}

BOOL CKopfBearbeitung::GetText(CString&, const CBearbeitetesHolz*) const
{
    return FALSE;
}

int CKopfBearbeitung::AddHolz(CBearbeitetesHolz* pHolz)
{
    // Adding the present first member again changes nothing, so a partner already found stays
    // attached.
    if (!pHolz || IstErstesHolz(pHolz))
        return GetHolzAnzahl();
    // The old members have to leave first, otherwise the new one would be appended behind them and
    // take the partner's place in the list.
    if (GetHolzAnzahl() > 0)
        LoeseHoelzer();
    return CBaseBearbeitung::AddHolz(pHolz);
}

int CKopfBearbeitung::GetKopfSeite(const CBearbeitetesHolz* pHolz) const
{
    // The partner gets 0 although the machining is in its list too: the head being shaped is not
    // the partner's own.
    if (pHolz && !IstErstesHolz(pHolz))
        return 0;
    return IstAmEnde() ? 1 : -1;
}

CHolzMultiPlane* CKopfBearbeitung::GetPartnerKoerper(const CBearbeitetesHolz* pHolz) const
{
    return pHolz && pHolz == GetZweitesHolz() ? static_cast<CHolzMultiPlane*>(m_pKopfKoerper) : nullptr;
}

BOOL CKopfBearbeitung::Ersetzt(const CBaseBearbeitung* pAndere) const
{
    return pAndere != nullptr && pAndere != this && pAndere->GetKopfSeite() == GetKopfSeite() &&
           pAndere->GetErstesHolz() == GetErstesHolz();
}

BOOL CKopfBearbeitung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper() || !IstErstesHolz(pHolz))
        return FALSE;
    // The partner's list and the deletion below may let go of the machining's other holders.
    const CRefPointer<CBaseBearbeitung> pHalten(this);
    BOOL bGebaut = FALSE;
    // Dropped: the member keeps the head body it had; the next application tries again.
    SwallowExceptions(
        [&]
        {
            // The known partner, or else the one the search would find, is looked at before
            // anything is changed. If it has no body yet, the step ends here with the member list
            // and the registered head body as they were.
            const CBearbeitetesHolz* pVorher = GetZweitesHolz();
            if (!pVorher)
                pVorher = pHolz->SucheKopfPartner(IstAmEnde(), m_nKopfAnKopf);
            if (pVorher && !pVorher->GetKoerper())
                return;
            if (CBearbeitetesHolz* pZweites = GetZweitesHolz(); pZweites && GetHolzAnzahl() == 2)
                EntferneHolz(pZweites);
            // The base's AddHolz is called by name: this class's own would take the partner for a
            // new first member and release the present one.
            if (CBearbeitetesHolz* pPartner = pHolz->SucheKopfPartner(IstAmEnde(), m_nKopfAnKopf))
                CBaseBearbeitung::AddHolz(pPartner);
            else if (m_PartnerPflicht.m_Value != 0)
            {
                // While the user edits the machining in its dialog it stays, so that the dialog
                // keeps what it edits.
                if (!CBearbeitungsUmgebung::Get().IstGenerierterDialogOffen())
                    CLoeschDienste::Get().LoescheBearbeitung(this);
                return;
            }
            // Both conditions count: a kind may report failure, or report success and leave no
            // body.
            if (!ErzeugeKopfKoerper(pHolz, m_pKopfKoerper) || !m_pKopfKoerper)
                return;
            for (int i = 1; i <= m_pKopfKoerper->GetAnzahlFlaechen(); ++i)
                m_pKopfKoerper->GetFlaeche(i)->SetFlaechenArt(kKopfKoerperFlaeche);
            // Registration comes last, so an exception or an early return further up leaves the
            // member's head body untouched by this call.
            pHolz->SetKopfKoerper(IstAmEnde(), m_pKopfKoerper);
            bGebaut = TRUE;
        },
        "Fehler in CKopfBearbeitung::ModifyKoerper");
    return bGebaut;
}

CHolzFlaeche* CKopfBearbeitung::GetKopfFlaeche(const CBearbeitetesHolz* pHolz) const
{
    if (!pHolz)
        return nullptr;
    // The array counts from 1, hence GetAt(1) below. Exactly one face must match; with none or
    // several there is no clear head face and the answer is null.
    CRefObjectArray<CFlaeche> koepfe(1);
    if (pHolz->GetFlaechenNachArt(koepfe,
                                  IstAmEnde() ? CHolzFlaeche::kEndKopf : CHolzFlaeche::kAnfangsKopf) != 1)
        return nullptr;
    return static_cast<CHolzFlaeche*>(koepfe.GetAt(1));
}

BOOL CKopfBearbeitung::ErzeugeKopfKoerper(CBearbeitetesHolz*, CRefPointer<CHolzMultiPlane>&)
{
    return FALSE;
}

// Corners 1 and 3 are fixed, and swapping 2 and 4 reverses the direction of the outline. With x0 =
// 0, x1 = 4, y0 = 0, y1 = 2 and nSeite equal to AmEnde the order in (u, v) is (4,0), (4,2), (0,2),
// (0,0); otherwise it is (4,0), (0,0), (0,2), (4,2).
void CKopfBearbeitung::GetRahmenEcken(const SRahmen& r) const
{
    CPunkt* ecken = r.pEcken;
    ecken[0] = r.o + r.x1 * r.u + r.y0 * r.v;
    ecken[2] = r.o + r.x0 * r.u + r.y1 * r.v;
    CPunkt zwei = r.o + r.x1 * r.u + r.y1 * r.v;
    CPunkt vier = r.o + r.x0 * r.u + r.y0 * r.v;
    if (r.nSeite != m_AmEnde.m_Value)
        std::swap(zwei, vier);
    ecken[1] = zwei;
    ecken[3] = vier;
}

void CKopfBearbeitung::GetZapfenEcken(CPunkt ecken[4], const CEbene& ebene, const CPunkt& a, const CPunkt& b,
                                      double dDicke) const
{
    // Only the direction of a-b enters w, not its length. With the normal along z, a = (0,0), b =
    // (10,0) and dDicke = 4, w is (0,1) and the corners are (0,2), (10,2), (10,−2), (0,−2).
    CPunkt d = b - a;
    d.Normiere();
    CPunkt w = ebene.GetNormale().Kreuzprodukt(d);
    w.Normiere();
    const double h = dDicke / 2.0;
    ecken[0] = a + h * w;
    ecken[1] = b + h * w;
    ecken[2] = b - h * w;
    ecken[3] = a - h * w;
}

CHolzMultiPlane* CKopfBearbeitung::GetAktivenKopfKoerper() const
{
    CBearbeitetesHolz* pHolz = GetErstesHolz();
    if (!pHolz)
        return nullptr;
    // The member's head machining at this end is the last one of its list there.
    const CBaseBearbeitung* pAktiv = nullptr;
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (pBearbeitung->GetKopfSeite() == GetKopfSeite() && pBearbeitung->GetErstesHolz() == pHolz)
            pAktiv = pBearbeitung;
    // A machining that has been superseded at this end gets null, even if its own m_pKopfKoerper
    // is still set.
    return pAktiv == this ? pHolz->GetKopfKoerper(IstAmEnde()) : nullptr;
}

BOOL CKopfBearbeitung::LoeseHoelzer()
{
    CBearbeitetesHolz* pErstes = GetErstesHolz();
    // The members' lists may hold the machining's last references.
    const CRefPointer<CBaseBearbeitung> pHalten(pErstes ? this : nullptr);
    if (CBearbeitetesHolz* pZweites = GetZweitesHolz())
        pZweites->BearbeitungGeaendert(CBearbeitetesHolz::kBearbeitungEntfernt, this);
    if (pErstes)
    {
        pErstes->BearbeitungGeaendert(CBearbeitetesHolz::kBearbeitungEntfernt, this);
        pErstes->SetKopfKoerper(IstAmEnde(), nullptr);
    }
    // Emptied only now, because the calls above take both members from this list.
    LeereHolzListe();
    return pErstes != nullptr;
}

void CKopfBearbeitung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    if (ar.IsStoring())
    {
        ar.WriteObject(static_cast<CHolzMultiPlane*>(m_pKopfKoerper));
        ar << static_cast<LONG>(m_nKopfAnKopf) << static_cast<LONG>(m_nStandardwerte);
        SerializeItems(ar, m_PartnerPflicht, m_AmEnde);
        return;
    }
    // A file before version 3 leaves the body null until ModifyKoerper builds it. A version 2 file
    // goes straight on to the head-to-head flag, a version 1 file to the defaults flag.
    m_pKopfKoerper = nullptr;
    if (wVersion >= 3)
        m_pKopfKoerper = ReadObjectOf<CHolzMultiPlane>(ar);
    LONG nWert = 0;
    m_nKopfAnKopf = 0;
    if (wVersion >= 2)
    {
        ar >> nWert;
        m_nKopfAnKopf = static_cast<int>(nWert);
    }
    ar >> nWert;
    m_nStandardwerte = static_cast<int>(nWert);
    SerializeItems(ar, m_PartnerPflicht, m_AmEnde);
}
