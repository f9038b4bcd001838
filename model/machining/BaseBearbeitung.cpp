/*
 * Keeps the ordered list of members a machining works on and does what the machining kinds share:
 * the record, the running number, messages to and from members, deletion, and the reference point
 * of a two-member joint. Position in the list carries meaning, entry 1 being the hard member, so
 * cleared entries are still counted and stored, while walks use GetHoelzer's copy of the live
 * ones. A link exists twice, here and in the member's own list; AddHolz and EntferneHolz change
 * this side first and then send the member a message. Several operations swallow exceptions and
 * stop partway, leaving what was done so far.
 */
#include "model/machining/BaseBearbeitung.h"

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/SerialLog.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/ConstructionIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

IMPLEMENT_SERIAL(CBaseBearbeitung, CDialogTarget, VERSIONABLE_SCHEMA | CBaseBearbeitung::kVersion)

namespace
{
// Construction draws from this counter even for an object about to be read from an archive; from
// version 6 on the stored number then replaces the drawn one.
int s_nErzeugt = 0;

// Versions 1, 2 and 4 hold the members in the framework's object-list form.
bool HatAlteHolzListe(WORD wVersion)
{
    return wVersion == 1 || wVersion == 2 || wVersion == 4;
}
} // namespace

CBaseBearbeitung::CBaseBearbeitung() : m_nNummer(++s_nErzeugt) {}

CBaseBearbeitung::~CBaseBearbeitung() = default;

void CBaseBearbeitung::ZaehlerZuruecksetzen()
{
    s_nErzeugt = 0;
}

// ---- the record

void CBaseBearbeitung::Serialize(CArchive& ar)
{
    const CSerialTrace trace(this, "CBaseBearbeitung", ar);
    CDialogTarget::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    trace.Version(wVersion);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nFlaechenArt);
        SerializeItems(ar, m_Wendung);
        ar << static_cast<LONG>(m_nNummer);
        SerializeHoelzer(ar);
        ar << static_cast<LONG>(m_nUser);
        return;
    }
    LONG nWert = 0;
    // Fields are read in the order their version wrote them: version 4 holds the old list and then
    // the user flag, version 6 the number, the new list and the flag. Absent fields keep their
    // constructed values, so version 1 reads as placed by the user (m_nUser 1). This test names
    // version 8 alone and has to be widened when kVersion rises.
    if (wVersion == 8)
    {
        ar >> nWert;
        m_nFlaechenArt = nWert;
    }
    if (wVersion >= 7)
        SerializeItems(ar, m_Wendung);
    if (wVersion >= 6)
    {
        ar >> nWert;
        m_nNummer = nWert;
    }
    // Version 2 has the user flag ahead of the members; from version 3 on it follows them.
    if (wVersion == 2)
    {
        ar >> nWert;
        m_nUser = nWert;
    }
    if (HatAlteHolzListe(wVersion))
        LeseAlteHolzListe(ar);
    else
        SerializeHoelzer(ar);
    if (wVersion >= 3)
    {
        ar >> nWert;
        m_nUser = nWert;
    }
}

void CBaseBearbeitung::SerializeHoelzer(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << static_cast<DWORD>(m_hoelzer.size());
        // A cleared entry is written too, so the entries behind it keep their positions and a soft
        // member does not become entry 1 on reading.
        for (const CPtr<CBearbeitetesHolz>& pHolz : m_hoelzer)
            ar.WriteObject(static_cast<CBearbeitetesHolz*>(pHolz));
        return;
    }
    DWORD dwAnzahl = 0;
    ar >> dwAnzahl;
    // A null reference, the shortest entry, takes two bytes.
    ar.CheckCountFits(dwAnzahl, sizeof(WORD));
    // The count has been checked before reserve asks for memory by it. Entries go in directly
    // rather than through AddHolz, so reading sends the members no message.
    m_hoelzer.clear();
    m_hoelzer.reserve(dwAnzahl);
    for (; dwAnzahl > 0; --dwAnzahl)
        m_hoelzer.emplace_back(ReadObjectOf<CBearbeitetesHolz>(ar));
}

void CBaseBearbeitung::LeseAlteHolzListe(CArchive& ar)
{
    // The old form differs in how the count is stored; the entries themselves are read as in
    // SerializeHoelzer.
    const DWORD_PTR nAnzahl = ar.ReadCount();
    ar.CheckCountFits(nAnzahl, sizeof(WORD));
    m_hoelzer.clear();
    for (DWORD_PTR i = 0; i < nAnzahl; ++i)
        m_hoelzer.emplace_back(ReadObjectOf<CBearbeitetesHolz>(ar));
}

// ---- the members

int CBaseBearbeitung::AddHolz(CBearbeitetesHolz* pHolz)
{
    // Null and a member already listed change nothing. The order of calls fixes the roles: the
    // first member added to an empty list becomes entry 1.
    if (pHolz && !EnthaeltHolz(pHolz))
    {
        m_hoelzer.emplace_back(pHolz);
        // The entry exists before the member is told, so code set off by the message already finds
        // it through EnthaeltHolz. A failure here passes to the caller with the entry left in
        // place.
        pHolz->BearbeitungGeaendert(CBearbeitetesHolz::kBearbeitungAngefuegt, this);
        // An open "3D - CAM" sheet shows the cut at once: the soft members are redrawn with it.
        if (CBearbeitungsUmgebung::Get().IstHolzeditOffen())
        {
            std::vector<CBearbeitetesHolz*> weiche;
            GetWeichHoelzer(weiche);
            for (auto it = weiche.rbegin(); it != weiche.rend(); ++it)
                CGesamtBerechnungsDienste::Get().MeldeAenderung(*it, CGesamtBerechnungsDienste::kGeaendert);
        }
    }
    return GetHolzAnzahl();
}

void CBaseBearbeitung::EntferneEintrag(const CBearbeitetesHolz* pHolz)
{
    // Entries behind the removed one move up, so taking out entry 1 makes the former entry 2 the
    // hard member. Callers pass a listed member; null would strip the cleared entries.
    std::erase_if(m_hoelzer, [pHolz](const CPtr<CBearbeitetesHolz>& pEintrag) { return pEintrag == pHolz; });
}

void CBaseBearbeitung::EntferneHolz(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return;
    // Dropped: the two lists stay as far as they got; a member that cannot let go keeps the entry.
    SwallowExceptions(
        [&]
        {
            if (!EnthaeltHolz(pHolz))
                return;
            EntferneEintrag(pHolz);
            // The message comes last because the member may drop the last counted pointer to this
            // machining; nothing of the object is used after it here.
            pHolz->BearbeitungGeaendert(CBearbeitetesHolz::kBearbeitungEntfernt, this);
        });
}

void CBaseBearbeitung::RemoveHolz()
{
    // Dropped: the walk stops; the members reached so far have let go of the machining.
    SwallowExceptions(
        [&]
        {
            // A copy: a member that lets go of its last reference may end the machining's list.
            const CRefPointer<CBaseBearbeitung> pHalten(this);
            for (CBearbeitetesHolz* pHolz : GetHoelzer())
            {
                // The member's list is edited directly, so no BearbeitungGeaendert goes out.
                // FindeEintrag answers null when the machining is not listed there.
                CTypedBearbeitungsList& liste = pHolz->GetBearbeitungen();
                if (POSITION eintrag = liste.FindeEintrag(this))
                    liste.RemoveAt(eintrag);
            }
        },
        "void RemoveHolz(CHolz &Holz)");
}

CBearbeitetesHolz* CBaseBearbeitung::GetErstesHolz() const
{
    return m_hoelzer.empty() ? nullptr : static_cast<CBearbeitetesHolz*>(m_hoelzer[0]);
}

CBearbeitetesHolz* CBaseBearbeitung::GetZweitesHolz() const
{
    return m_hoelzer.size() < 2 ? nullptr : static_cast<CBearbeitetesHolz*>(m_hoelzer[1]);
}

BOOL CBaseBearbeitung::IstErstesHolz(const CBearbeitetesHolz* pHolz) const
{
    // The null test is needed because a cleared entry equals null; without it, null would pass as
    // the first member.
    return pHolz && !m_hoelzer.empty() && m_hoelzer[0] == pHolz;
}

BOOL CBaseBearbeitung::EnthaeltHolz(const CBearbeitetesHolz* pHolz) const
{
    return pHolz &&
           std::any_of(m_hoelzer.begin(), m_hoelzer.end(),
                       [pHolz](const CPtr<CBearbeitetesHolz>& pEintrag) { return pEintrag == pHolz; });
}

std::vector<CBearbeitetesHolz*> CBaseBearbeitung::GetHoelzer() const
{
    // An index in this copy is not an entry number: with entry 1 cleared, element 0 is a soft
    // member. GetErstesHolz and GetZweitesHolz go by position.
    std::vector<CBearbeitetesHolz*> hoelzer;
    for (const CPtr<CBearbeitetesHolz>& pHolz : m_hoelzer)
        if (pHolz)
            hoelzer.push_back(pHolz);
    return hoelzer;
}

void CBaseBearbeitung::GetHartHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const
{
    hoelzer.clear();
    if (CBearbeitetesHolz* pHart = GetErstesHolz())
        hoelzer.push_back(pHart);
}

void CBaseBearbeitung::GetWeichHoelzer(std::vector<CBearbeitetesHolz*>& hoelzer) const
{
    hoelzer.clear();
    // Starts at position 1, not at the second live member, so soft members stay soft after entry 1
    // has cleared.
    for (std::size_t i = 1; i < m_hoelzer.size(); ++i)
        if (m_hoelzer[i])
            hoelzer.push_back(m_hoelzer[i]);
}

// ---- the messages

void CBaseBearbeitung::OnBearbMessageAll(int nNachricht)
{
    // Members drop their counted pointers on kBearbeitungEntfernt, which could otherwise end this
    // object in mid-walk.
    const CRefPointer<CBaseBearbeitung> pHalten(this);
    // Dropped: the walk stops; the members told so far keep what they did.
    // The members alive beforehand: one that lets go of the machining may end its own life.
    SwallowExceptions(
        [&]
        {
            for (CBearbeitetesHolz* pHolz : GetHoelzer())
                pHolz->BearbeitungGeaendert(nNachricht, this);
        },
        "Exception in CBaseBearbeitung::OnBearbMessageAll()");
}

BOOL CBaseBearbeitung::OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz)
{
    if (nNachricht != kHolzEntfernt || !EnthaeltHolz(pHolz))
        return FALSE;
    // An eaves notch only loses the entry and lives on, even when no member is left.
    if (IstAusklingung())
    {
        EntferneEintrag(pHolz);
        return FALSE;
    }
    const int nAnzahl = GetHolzAnzahl();
    // The machining goes when its only entry leaves, when a two-entry joint loses either member,
    // or when a head machining loses entry 1. A joint of one hard and two soft members has three
    // entries and outlives the loss of a soft one; its list is not touched here, as the entry
    // clears itself when the member dies.
    if (nAnzahl == 1 || (IstHolzHolz() && nAnzahl == 2) || (GetKopfSeite() != 0 && IstErstesHolz(pHolz)))
    {
        const CRefPointer<CBaseBearbeitung> pHalten(this);
        // The departing member is taken out before the deletion, so walks over the members no
        // longer reach it. pHalten keeps the object alive until the call returns.
        EntferneEintrag(pHolz);
        CLoeschDienste::Get().LoescheBearbeitung(this);
        return TRUE;
    }
    return FALSE;
}

void CBaseBearbeitung::KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes)
{
    LoescheErsteVerbindung(pHolz, pAnderes,
                           [](const CBaseBearbeitung& alt) { return alt.IstHolzHolz() != FALSE; });
}

void CBaseBearbeitung::LoescheErsteVerbindung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes,
                                              bool (*pArt)(const CBaseBearbeitung&))
{
    if (!pHolz)
        return;
    // Dropped: the walk stops; the older joint stays beside the new one.
    SwallowExceptions(
        [&]
        {
            // Only entries 1 and 2 are compared, so a joint with pAnderes as entry 3 stays.
            // pAnderes must be a member, since null equals an absent or cleared entry.
            for (const CRefPointer<CBaseBearbeitung>& pAlt : pHolz->GetBearbeitungen().GetFolge())
                if (pArt(*pAlt) && (pAlt->GetErstesHolz() == pAnderes || pAlt->GetZweitesHolz() == pAnderes))
                {
                    // Returning right after the deletion means at most one joint goes, and the
                    // walk does not continue over a list that may have changed.
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    return;
                }
        },
        "Exception in CBaseBearbeitung::KillAlteBearbeitung()");
}

void CBaseBearbeitung::ModifyAlleHoelzer()
{
    // Dropped: the walk stops; the members reached keep their machined bodies.
    SwallowExceptions(
        [&]
        {
            for (CBearbeitetesHolz* pHolz : GetHoelzer())
                ModifyKoerper(pHolz);
        });
}

// ---- the values

void CBaseBearbeitung::SetWendung(int nWendung)
{
    // The remainder keeps the sign of nWendung, hence the added 4: -1 becomes 3, 5 becomes 1, and
    // -4 becomes 0.
    SetzeGesetzt(m_Wendung, ((nWendung % 4) + 4) % 4);
}

int CBaseBearbeitung::GetKopfFlaechenArt(const CBearbeitetesHolz* pHolz) const
{
    switch (GetKopfSeite(pHolz))
    {
    case 1:
        return 6;
    case -1:
        return 5;
    default:
        return 0;
    }
}

BOOL CBaseBearbeitung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = "???";
    return TRUE;
}

BOOL CBaseBearbeitung::GetMerkmalsText(CString& text) const
{
    // "3DCAM ", "HolzHolz ", "Connection ", "Straight Halved Joint "
    constexpr std::array kWorte{IDS_MERKMAL_3DCAM, IDS_MERKMAL_HOLZ_HOLZ, IDS_MERKMAL_VERBINDUNG,
                                IDS_MERKMAL_GERADER_BLATTSTOSS};
    // Paired with kWorte by index, so a new feature word needs its entry at the same place in both
    // arrays.
    const std::array<BOOL, kWorte.size()> merkmale{IstUserBearbeitung() != 0, IstHolzHolz(), IstVerbindung(),
                                                   IstGeradesBlatt()};
    for (std::size_t i = 0; i < kWorte.size(); ++i)
        if (merkmale[i])
            text += LoadLanguageString(kWorte[i]);
    if (IstTraufschalung() || IstFirstSpaltArt())
        return TRUE;
    if (text.IsEmpty())
        text = "???";
    return !text.IsEmpty();
}

BOOL CBaseBearbeitung::VerwirfNeueBearbeitung(LPCTSTR pszWo)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&]
        {
            // Only entry 1 lets go here. EntferneHolz swallows its own failures, so the change is
            // noted even when the member could not let go.
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                EntferneHolz(pHolz);
            VermerkeAenderung(SAenderungsVermerk::kHoelzer);
        },
        pszWo);
    // Stands outside the swallowed block, so the machining leaves the project even when the steps
    // above broke off.
    RemoveFromDataBase();
    return FALSE;
}

namespace
{
// A copy of the member's body, which its update rebuilds in place; null without one.
CRefPointer<CHolzMultiPlane> KoerperKopie(const CBearbeitetesHolz& holz)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return nullptr;
    const CRefPointer<CHolzMultiPlane> pKopie(static_cast<CHolzMultiPlane*>(pKoerper->Clone()));
    pKopie->UebernehmeKopien(pKoerper);
    return pKopie;
}
} // namespace

void CBaseBearbeitung::BerechneVonHandBearbeitete(const Auswahl& auswahl, const KopieFuer& kopie)
{
    std::vector<std::pair<CPtr<CBearbeitetesHolz>, CRefPointer<CHolzMultiPlane>>> vorher;
    std::vector<CRefPointer<CBaseBearbeitung>> kopien;
    const auto berechne = [&](CBearbeitetesHolz& holz)
    {
        // A FALSE from the update becomes an exception, so the one catch below undoes both kinds
        // of failure.
        if (!holz.Aktualisieren(TRUE))
            ThrowConstructionFailed(IDS_KONSTRUKTION_BEARBEITETES_HOLZ);
    };
    try
    {
        if (CBearbeitetesHolz* pHolz = GetErstesHolz())
        {
            vorher.emplace_back(pHolz, KoerperKopie(*pHolz));
            berechne(*pHolz);
        }
        // Element 0 is skipped: the first member was computed above, with this machining itself
        // instead of a copy.
        for (std::size_t i = 1; i < auswahl.size(); ++i)
            if (CBearbeitetesHolz* pHolz = auswahl[i].first)
            {
                // The body is saved before the copy is made, so the member is also covered when
                // kopie throws.
                vorher.emplace_back(pHolz, KoerperKopie(*pHolz));
                kopien.push_back(kopie(*pHolz, auswahl[i].second));
                berechne(*pHolz);
            }
    }
    catch (...)
    {
        // The OK fails whole: the copies go, each member gets back the body it had, and the
        // failure passes on to the dialog's OK, which tells it.
        for (const CRefPointer<CBaseBearbeitung>& pKopie : kopien)
            if (pKopie)
                pKopie->VerwirfNeueBearbeitung("Fehler in CBaseBearbeitung::BerechneVonHandBearbeitete");
        // Bodies go back after the copies have left, which overwrites whatever a member did to its
        // body on losing one. The stored member pointers clear themselves, hence the test. This
        // machining stays on its first member, so the dialog can still be corrected or cancelled.
        for (const auto& [pHolz, pKoerper] : vorher)
            if (pHolz)
                pHolz->SetKoerper(pKoerper);
        throw;
    }
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}

void CBaseBearbeitung::ZeigeEingabeDialog(UINT nTitel, std::initializer_list<UINT> eingaben, BOOL bModal,
                                          UINT nCBID, void* uData)
{
    CreateMapper(0, nTitel);
    AddPage(0, nTitel, IDD_STANDARD_PAGE);
    for (const UINT nWert : eingaben)
    {
        AddEingabe(nWert, 0);
        SetItemLabel(nWert, 0, nWert);
    }
    UpdatePage(0);
    ShowDialog(bModal, nCBID, uData);
}

void CBaseBearbeitung::MarkiereHoelzer(bool bMarkieren) const
{
    for (CBearbeitetesHolz* pHolz : GetHoelzer())
        if (pHolz->GetKoerper())
        {
            if (bMarkieren)
                pHolz->SetStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
            else
                pHolz->ClearStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
        }
    // One rebuild after the loop serves all members; it also runs when none of them has a body.
    CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
}

BOOL CBaseBearbeitung::IstKlasse(LPCSTR lpszKlasse) const
{
    // Compares the exact class name, so an object of a derived class answers FALSE, as does a null
    // name.
    return lpszKlasse && std::strcmp(GetRuntimeClass()->m_lpszClassName, lpszKlasse) == 0;
}

// ---- the reference point

CRefPointer<CObjPunkt> CBaseBearbeitung::GetBezugsPunkt(const CPunkt& richtung) const
{
    const CBearbeitetesHolz* pHart = GetErstesHolz();
    const CBearbeitetesHolz* pWeich = GetZweitesHolz();
    // The count includes cleared entries, so a third entry rules the point out even when its
    // member is gone.
    if (GetHolzAnzahl() != 2 || !pHart || !pWeich)
        return nullptr;
    CRefPointer<CObjPunkt> pPunkt;
    // Dropped: a geometry that fails has no reference point, which the caller is told by null.
    SwallowExceptions(
        [&]
        {
            CPunkt a, b, c, d;
            pHart->HuellKoerper(a, b);
            pWeich->HuellKoerper(c, d);
            // Only the height of this point matters, as it fixes the level plane; its place in
            // plan has no effect.
            CPunkt hoechster = b.z > a.z ? b : a;
            for (const CPunkt& p : {c, d})
                if (p.z > hoechster.z)
                    hoechster = p;
            CPunkt x, y;
            pHart->GetRichtungX(x);
            pWeich->GetRichtungX(y);
            const CPunkt z(0.0, 0.0, 1.0);
            const CEbene waagerecht(hoechster, z);
            const std::array<CEbene, 2> hart{CEbene(a, z, x), CEbene(b, z, x)};
            const std::array<CEbene, 2> weich{CEbene(c, z, y), CEbene(d, z, y)};
            CPunkt bester;
            bool bGefunden = false;
            for (const CEbene& h : hart)
                for (const CEbene& w : weich)
                {
                    CPunkt schnitt;
                    // Leaving the lambda here keeps pPunkt null, since it is set only after all
                    // four corners are found. Parallel members end this way, because their
                    // vertical planes share no single point.
                    if (!SchnittpunktDreiEbenen(schnitt, waagerecht, h, w))
                        return;
                    // The product ranks the corners along richtung, whose length does not matter.
                    // With the hard member along X between y = 0 and 0.1, the soft one along Y
                    // between x = 1 and 1.1, and richtung (1,1,0), the products are 1, 1.1, 1.1
                    // and 1.2, so (1.1, 0.1) wins. bGefunden lets the first corner in even when
                    // its product is negative, which the initial value of bester might otherwise
                    // beat.
                    if (!bGefunden || schnitt.Skalarprodukt(richtung) > bester.Skalarprodukt(richtung))
                        bester = schnitt;
                    bGefunden = true;
                }
            pPunkt = new CObjPunkt;
            *pPunkt = bester;
        });
    return pPunkt;
}
