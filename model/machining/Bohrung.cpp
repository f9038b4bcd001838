/*
 * Drills one or more members with a series of holes, with holes at single distances, or both,
 * optionally blind or counterbored. Dialog edits go through PruefeWerte and, when usable, redraw
 * the first member; OK recomputes all members. ModifyKoerper removes the member's old bodies and
 * has FuerJedeBohrung walk the positions, BohrStrecke find each hole's ends and ErzeugeBohrung
 * build the bodies. Further members take the first member's holes, clipped to their own box.
 * m_Bohrkoerper lists the bodies of all members together, so removal has to ask the member which
 * ones it carries.
 */
#include "model/machining/Bohrung.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/ZangenBohrung.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "model/settings/SettingFunctions.h"
#include "model/settings/VerbindungsEinstellungen.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/GenericDialogLink.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>

// The schema number matches the version Serialize writes; VERSIONABLE_SCHEMA lets archives with an
// older one reach Serialize instead of being refused.
IMPLEMENT_SERIAL(CBohrung, CBaseBearbeitung, VERSIONABLE_SCHEMA | 2)

namespace
{
// The values of page 0, in the dialog's order.
constexpr UINT kErsteSeite[] = {IDS_BOHRUNG_RICHTUNG,
                                IDS_BOHRUNG_ANFANG,
                                IDS_BOHRUNG_SEITENABSTAND,
                                IDS_BOHRUNG_TIEFE,
                                IDS_BOHRUNG_SENK_DURCHMESSER_OBEN,
                                IDS_BOHRUNG_SENK_TIEFE_OBEN,
                                IDS_BOHRUNG_SENK_DURCHMESSER_UNTEN,
                                IDS_BOHRUNG_SENK_TIEFE_UNTEN,
                                IDS_BOHRUNG_ABSTAND,
                                IDS_BOHRUNG_ANZAHL,
                                IDS_BOHRUNG_DURCHMESSER};
// The page of the single distances.
constexpr int kEinzelSeite = 1;

// Whether the user entered the value and it exceeds the least measure that counts.
bool ZaehltEingegeben(const Double& wert)
{
    // A depth that was merely preset does not count, so a hole goes right through until the user
    // enters a depth.
    return wert.m_Status == CBasisWert::kEntered && wert.m_Value > CBohrung::kMindestMass;
}

// The extent of the member's bounding box along the axis.
double Ausdehnung(const CBearbeitetesHolz& holz, const CPunkt& achse)
{
    CPunkt minimum;
    CPunkt maximum;
    holz.HuellKoerper(minimum, maximum);
    // The amount is taken because the axis may run from the maximum corner to the minimum one.
    return std::fabs((maximum - minimum).Skalarprodukt(achse));
}

} // namespace

CBohrung::CBohrung(CBearbeitetesHolz& holz, const CPunkt& punkt, int nArt, int nRichtung, bool bConnect)
{
    if (bConnect)
        AddToDataBase(FALSE);
    SetzeGesetzt(m_Art, nArt);
    // Kind 0 is the drilling the user edits: it gets the user mark here and the dialog at the end.
    SetUserBearbeitung(nArt == 0 ? 1 : 0);
    m_pReferenzpunkt = new CObjPunkt(punkt);
    AddHolz(&holz);
    // The other kinds are complete with these values and open no dialog. The direction passed in
    // is used for them alone.
    if (nArt != 0)
    {
        SetzeGesetzt(m_Durchmesser, StandardDurchmesser());
        SetzeGesetzt(m_Anzahl, 1);
        SetzeGesetzt(m_Richtung, nRichtung);
        return;
    }
    CPunkt x, y, z;
    holz.GetRichtungen(x, y, z);
    // Puts the holes in the middle: they run along z at first, so the side distance is half the
    // extent along y, 0.06 for a member 0.12 wide.
    SetzeGesetzt(m_Seitenabstand, Ausdehnung(holz, y) / 2.0);
    DoDialog(FALSE, 0, nullptr);
}

CBohrung::CBohrung(const std::vector<CBearbeitetesHolz*>* pHoelzer, const CPunkt* pPunkt, int nArt,
                   bool bConnect)
{
    // A null list throws, while an empty one leaves a drilling without members that never enters
    // the database.
    if (!pHoelzer)
        ThrowNullPointer();
    if (pHoelzer->empty())
        return;
    if (bConnect)
        AddToDataBase(FALSE);
    SetzeGesetzt(m_Art, nArt);
    SetUserBearbeitung(nArt == 0 ? 1 : 0);
    // Without a point the drilling starts from a default one; for kind 0 the first application
    // moves it to the nearest corner of the body.
    m_pReferenzpunkt = new CObjPunkt(pPunkt ? *pPunkt : CPunkt());
    for (CBearbeitetesHolz* pHolz : *pHoelzer)
        AddHolz(pHolz);
    if (nArt != 0 || !GetErstesHolz())
    {
        SetzeGesetzt(m_Durchmesser, StandardDurchmesser());
        SetzeGesetzt(m_Anzahl, 1);
        return;
    }
    DoDialog(FALSE, 0, nullptr);
}

CBohrung::~CBohrung()
{
    // Dropped: a destructor must not throw; the bodies die with the drilling and the lists' entries
    // clear themselves.
    SwallowExceptions(
        [&]
        {
            // Walks every member against every body, since the list does not say which member
            // carries which.
            if (CGesamtBerechnungsDienste::Get().IsAktiv())
                for (CBearbeitetesHolz* pHolz : GetHoelzer())
                    for (int i = m_Bohrkoerper.GetUpperBound(); i >= 1; --i)
                        pHolz->EntferneBohrung(m_Bohrkoerper.GetAt(i));
            m_Bohrkoerper.RemoveAll();
        },
        "Fehler in CBohrung::~CBohrung !");
}

CPunkt CBohrung::Einheit(CPunkt p)
{
    p.Normiere();
    return p;
}

double CBohrung::StandardDurchmesser()
{
    // Without connection settings the built-in diameter serves, so a new drilling has one in
    // either case.
    const auto* pEinstellungen = GetEinstellungen<CVerbindungsEinstellungen>();
    return pEinstellungen ? pEinstellungen->m_Bohrdurchmesser_1 : kStandardDurchmesser;
}

void CBohrung::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    // Version 2 put its values ahead of those both versions share, so this order is the stream's
    // order. When version 1 is read, the single distances, depth and counterbores keep what
    // construction gave them.
    if (SerializeVersion(ar, 2, 1) == 2)
    {
        m_Einzelabstaende.Serialize(ar);
        SerializeItems(ar, m_Tiefe, m_SenkDurchmesserOben, m_SenkDurchmesserUnten, m_SenkTiefeOben,
                       m_SenkTiefeUnten);
    }
    SerializeItems(ar, m_pReferenzpunkt, m_Art, m_Richtung, m_Anfang, m_Seitenabstand, m_Abstand, m_Anzahl,
                   m_Durchmesser);
    // The bodies are stored too, so that after loading the next application can find the ones its
    // members carry and replace them.
    m_Bohrkoerper.Serialize(ar);
}

// ---- the dialog

void CBohrung::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CBohrung::RegisterWerte()
{
    // The ids tie a value to its input, its label and the messages of PruefeWerte; a value used by
    // the dialog but absent here would have no field behind its input.
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_BOHRUNG_RICHTUNG, &m_Richtung},
        {IDS_BOHRUNG_ANFANG, &m_Anfang},
        {IDS_BOHRUNG_SEITENABSTAND, &m_Seitenabstand},
        {IDS_BOHRUNG_ABSTAND, &m_Abstand},
        {IDS_BOHRUNG_ANZAHL, &m_Anzahl},
        {IDS_BOHRUNG_DURCHMESSER, &m_Durchmesser},
        {IDS_BOHRUNG_TIEFE, &m_Tiefe},
        {IDS_BOHRUNG_SENK_DURCHMESSER_OBEN, &m_SenkDurchmesserOben},
        {IDS_BOHRUNG_SENK_DURCHMESSER_UNTEN, &m_SenkDurchmesserUnten},
        {IDS_BOHRUNG_SENK_TIEFE_OBEN, &m_SenkTiefeOben},
        {IDS_BOHRUNG_SENK_TIEFE_UNTEN, &m_SenkTiefeUnten},
    };
    AddWerte(werte);
}

void CBohrung::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    if (!GetErstesHolz())
        return;
    CreateMapper(kEinzelSeite, IDS_BOHRUNG);
    AddPage(0, IDS_BOHRUNG, IDD_STANDARD_PAGE);
    for (const UINT nWert : kErsteSeite)
    {
        AddEingabe(nWert, 0);
        // Each input is labelled by the text under its own id.
        SetItemLabel(nWert, 0, nWert);
    }
    UpdatePage(0);
    AddPage(kEinzelSeite, IDS_BOHRUNG, IDD_STANDARD_PAGE);
    // The same input stands on both pages and edits the same field; the current page decides
    // whether an edit also goes into the list of single distances.
    AddEingabe(IDS_BOHRUNG_ABSTAND, kEinzelSeite);
    SetItemLabel(IDS_BOHRUNG_ABSTAND, kEinzelSeite, IDS_BOHRUNG_ABSTAND);
    UpdatePage(kEinzelSeite);
    ShowDialog(bModal, nCBID, uData);
}

bool CBohrung::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    // Dropped: a dialog handler called on every edited value; the dialog stays open.
    SwallowExceptions(
        [&]
        {
            CBearbeitetesHolz* pHolz = GetErstesHolz();
            // The side distance lies across the holes, so a new direction swaps the axis it is
            // measured on and the middle is found again. A distance the user entered is kept.
            if (nValueId == IDS_BOHRUNG_RICHTUNG && m_Seitenabstand.m_Status != CBasisWert::kEntered && pHolz)
            {
                CPunkt x, y, z;
                pHolz->GetRichtungen(x, y, z);
                SetzeGesetzt(m_Seitenabstand, Ausdehnung(*pHolz, m_Richtung.m_Value != 0 ? z : y) / 2.0);
            }
            // The single distances count from 1; index 0 stands for the first page. The list gets
            // its own copy, because m_Abstand is reused for the next distance shown.
            if (const CGenericDialogLink* pDialog = GetDialog();
                pDialog && pDialog->GetCurrentPage() == kEinzelSeite && m_EinzelIndex.m_Value >= 1)
                m_Einzelabstaende.SetAt(m_EinzelIndex.m_Value, new Double(m_Abstand));
            // The holes shown stay those of the last usable values until OK names the wrong one.
            if (PruefeWerte().nWert == 0)
                ZeigeAenderung();
        },
        "Fehler in CBohrung::OnUpdateDataItemEx");
    nResult = 0;
    return true;
}

void CBohrung::OnNextPage()
{
    // Dropped: a dialog handler; the page stays as the dialog turned it.
    SwallowExceptions(
        [&]
        {
            SetzeGesetzt(m_EinzelIndex, m_EinzelIndex.m_Value + 1);
            // The index grows by one at a time, so at most one entry is missing. Going forward
            // from the first page with an empty list makes index 1 and appends the distance now
            // shown; a later visit loads the stored one instead.
            if (m_Einzelabstaende.GetSize() < m_EinzelIndex.m_Value)
                m_Einzelabstaende.Add(new Double(m_Abstand));
            else
                m_Abstand = *m_Einzelabstaende.GetAt(m_EinzelIndex.m_Value);
            // However often the user turns forward, the single distances stay on their page.
            if (CGenericDialogLink* pDialog = GetDialog())
            {
                pDialog->SetCurrentPage(kEinzelSeite);
                pDialog->ReRead();
            }
            SetzeFensterTitel();
            ZeigeAenderung();
        },
        "Fehler in CBohrung::OnNextPage");
}

void CBohrung::OnPrevPage()
{
    // Dropped: a dialog handler; the page stays as the dialog turned it.
    SwallowExceptions(
        [&]
        {
            CGenericDialogLink* pDialog = GetDialog();
            // The dialog has turned its page before this runs. Still being on the page of single
            // distances means it did not go back to the first page, and the index is left alone.
            if (pDialog && pDialog->GetCurrentPage() == kEinzelSeite)
                return;
            if (m_EinzelIndex.m_Value >= 1)
                SetzeGesetzt(m_EinzelIndex, m_EinzelIndex.m_Value - 1);
            // From index 3 the dialog lands on the first page, the index becomes 2, and the second
            // distance is loaded and its page brought back. From index 1 it becomes 0 and the
            // first page stays.
            if (m_EinzelIndex.m_Value >= 1)
            {
                m_Abstand = *m_Einzelabstaende.GetAt(m_EinzelIndex.m_Value);
                if (pDialog)
                {
                    pDialog->SetCurrentPage(kEinzelSeite);
                    pDialog->ReRead();
                }
            }
            SetzeFensterTitel();
            ZeigeAenderung();
        },
        "Fehler in CBohrung::OnPrevPage");
}

void CBohrung::SetzeFensterTitel()
{
    if (CGenericDialogLink* pDialog = GetDialog())
    {
        CString titel = LoadLanguageString(IDS_BOHRUNG);
        // Counted from 1 for the reader: the first page is number 1, the first single distance
        // number 2.
        titel.AppendFormat(" Nr. = %d", m_EinzelIndex.m_Value + 1);
        pDialog->SetCaption(titel);
    }
}

void CBohrung::ZeigeAenderung()
{
    // The preview drills the first member alone; the others follow when BeendeDialog recomputes
    // them all.
    if (CBearbeitetesHolz* pHolz = GetErstesHolz())
        ModifyKoerper(pHolz);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
}

int CBohrung::EndData(UINT, void*)
{
    // A refused value returns 1 before any member is recomputed, and the dialog stays open for
    // correction.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    // Dropped: a dialog handler; the members drilled so far keep their holes and the dialog closes.
    SwallowExceptions(
        [&] {
            BeendeDialog({IDS_HE_BOHRUNG_WAHL, IDS_HE_BOHRUNG_PUNKT_WAHL}, ID_HE_BOHRUNG);
        },
        "Fehler in CBohrung::EndData");
    return 0;
}

namespace
{
bool Gegeben(const CBasisWert& wert)
{
    // Presets count as given here, unlike in Eingegeben, which accepts the user's own input alone.
    return wert.m_Status != CBasisWert::kUnset;
}
bool Eingegeben(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}
} // namespace

SUngueltigerWert CBohrung::PruefeWerte() const
{
    // The first wrong value ends the check, so the user is told of one at a time, starting with
    // the diameter.
    if (const SUngueltigerWert fehler = PruefeDurchmesserUndSenkungen(); fehler.nWert != 0)
        return fehler;
    // A depth the user did not enter is passed over, as ErzeugeBohrung makes a through hole then.
    if (Eingegeben(m_Tiefe) && !(m_Tiefe.m_Value > 0.0))
        return {IDS_BOHRUNG_TIEFE, IDS_WERT_NICHT_POSITIV};
    if (!Gegeben(m_Anfang))
        return {IDS_BOHRUNG_ANFANG, IDS_WERT_FEHLT};
    // Without a series the single distances alone may place the holes.
    const bool bEinzelne = m_Einzelabstaende.GetUpperBound() >= 1;
    if (!Gegeben(m_Anzahl) && !bEinzelne)
        return {IDS_BOHRUNG_ANZAHL, IDS_WERT_FEHLT};
    // With single distances a count of 0 is allowed and the series stays empty; without them at
    // least one hole is required.
    if (m_Anzahl.m_Value < (bEinzelne ? 0 : 1))
        return {IDS_BOHRUNG_ANZAHL, IDS_WERT_MINDESTENS_EINS};
    // A lone hole needs no distance, so an unset one is accepted for a count of 1 without single
    // distances.
    if ((m_Anzahl.m_Value > 1 || bEinzelne) && !Gegeben(m_Abstand))
        return {IDS_BOHRUNG_ABSTAND, IDS_WERT_FEHLT};
    return {};
}

SUngueltigerWert CBohrung::PruefeDurchmesserUndSenkungen() const
{
    if (!Gegeben(m_Durchmesser))
        return {IDS_BOHRUNG_DURCHMESSER, IDS_WERT_FEHLT};
    if (!(m_Durchmesser.m_Value > 0.0))
        return {IDS_BOHRUNG_DURCHMESSER, IDS_WERT_NICHT_POSITIV};
    // The deepest counterbore the member takes: its extent along the holes.
    double dLochLaenge = 0.0;
    // The axis has to be the one BohrStrecke drills along: y for a direction other than 0, else z.
    // Without a member the length stays 0, which switches the depth limit below off.
    if (const CBearbeitetesHolz* pHolz = GetErstesHolz())
    {
        CPunkt x, y, z;
        pHolz->GetRichtungen(x, y, z);
        dLochLaenge = Ausdehnung(*pHolz, m_Richtung.m_Value != 0 ? y : z);
    }
    const struct
    {
        const Double& durchmesser;
        UINT nDurchmesser;
        const Double& tiefe;
        UINT nTiefe;
    } senkungen[] = {
        {m_SenkDurchmesserOben, IDS_BOHRUNG_SENK_DURCHMESSER_OBEN, m_SenkTiefeOben,
         IDS_BOHRUNG_SENK_TIEFE_OBEN},
        {m_SenkDurchmesserUnten, IDS_BOHRUNG_SENK_DURCHMESSER_UNTEN, m_SenkTiefeUnten,
         IDS_BOHRUNG_SENK_TIEFE_UNTEN},
    };
    for (const auto& senkung : senkungen)
    {
        // A counterbore has to be wider than the hole: for a hole of 0.014 an entered 0.014 is
        // refused and 0.030 accepted.
        if (Eingegeben(senkung.durchmesser) && !(senkung.durchmesser.m_Value > m_Durchmesser.m_Value))
            return {senkung.nDurchmesser, IDS_BOHRWERT_SENKUNG_ZU_ENG};
        if (Eingegeben(senkung.tiefe) && !(senkung.tiefe.m_Value > 0.0))
            return {senkung.nTiefe, IDS_WERT_NICHT_POSITIV};
        // In a member 0.12 thick along the hole, an entered depth of 0.15 is refused and 0.12
        // still passes.
        if (Eingegeben(senkung.tiefe) && dLochLaenge > 0.0 && senkung.tiefe.m_Value > dLochLaenge)
            return {senkung.nTiefe, IDS_BOHRWERT_SENKUNG_ZU_TIEF};
    }
    return {};
}

BOOL CBohrung::DOnRollBack(UINT, void*)
{
    // Dropped: the cancel must close the dialog whatever its clean-up meets.
    SwallowExceptions(
        [&] {
            // Swallowed by itself, so that the removal from the database below takes place even
            // when this clean-up breaks off.
            VerwirfDialog({IDS_HE_BOHRUNG_WAHL, IDS_HE_BOHRUNG_PUNKT_WAHL});
        },
        "Fehler in CBohrung::DOnRollBack");
    // A cancelled drilling is no part of the project: it is not saved with it.
    RemoveFromDataBase();
    return FALSE;
}

void CBohrung::BeendeDialog(std::initializer_list<UINT> selektionen, UINT nNeustart)
{
    // Includes the further members, which the preview left undrilled, and so comes before the
    // command is closed.
    for (CBearbeitetesHolz* pHolz : GetHoelzer())
        pHolz->Aktualisieren(1);
    CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
    umgebung.HolzeditHolzVergessen();
    umgebung.SchliesseBearbeitungAb(selektionen, nNeustart);
}

void CBohrung::VerwirfDialog(std::initializer_list<UINT> selektionen)
{
    CBearbeitungsUmgebung& umgebung = CBearbeitungsUmgebung::Get();
    umgebung.HolzeditHolzVergessen();
    umgebung.SchliesseBearbeitungAb(selektionen, 0);
    // The drilling leaves its members' lists too: one left there would drill them again at their
    // next update.
    while (CBearbeitetesHolz* pHolz = GetErstesHolz())
    {
        // Holds the member while the drilling lets go of it. The bodies come out first, as long as
        // the member is still joined; the loop ends because each pass takes the first member off
        // the list.
        const CRefPointer<CBearbeitetesHolz> halter(pHolz);
        EntferneKoerperAus(*pHolz);
        EntferneHolz(pHolz);
    }
    // Drops the bodies that none of the members gave back.
    m_Bohrkoerper.RemoveAll();
}

// ---- what the member and its lists ask

BOOL CBohrung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IstKnaggenBohrung() ? IDS_BEARB_KNAGGENBOHRUNG : IDS_BEARB_BOHRUNG) +
           DurchmesserText(m_Durchmesser.m_Value);
    return TRUE;
}

CString CBohrung::DurchmesserText(double dDurchmesser)
{
    char szZahl[64] = {};
    // Lengths are held in thousandfold smaller units than shown: 0.014 becomes "14.0", and with
    // the comma put in below "  14,0 mm".
    std::snprintf(szZahl, sizeof szZahl, "%.1f", dDurchmesser * 1000.0);
    CString zahl(szZahl);
    zahl.Replace('.', ',');
    return "  " + zahl + " mm";
}

CHolzMultiPlane* CBohrung::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    // Built anew from copies at each call, so it follows the current holes and leaves the drilled
    // bodies untouched. The field keeps the latest one, and the next call replaces it.
    m_pWahlkoerper = new CHolzMultiPlane;
    for (int i = 1; i <= m_Bohrkoerper.GetUpperBound(); ++i)
        if (const CBohrMultiPlane* pKoerper = m_Bohrkoerper.GetAt(i))
            m_pWahlkoerper->UebernehmeKopien(pKoerper);
    return m_pWahlkoerper;
}

BOOL CBohrung::OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz)
{
    if (nNachricht == kHolzEntfernt)
    {
        // A drilling of kind 1 may belong to a bolt connection. Then the owner is deleted as a
        // whole when a member goes, whichever member it was.
        if (CBaseZangenBohrung* pBolzen =
                m_Art.m_Value == 1 ? CBaseZangenBohrung::FindeBesitzer(*this) : nullptr)
        {
            CLoeschDienste::Get().LoescheBearbeitung(pBolzen);
            return TRUE;
        }
        // The holes are placed from the first member, so the drilling cannot outlive it; the loss
        // of a further member is left to the base class.
        if (pHolz && pHolz == GetErstesHolz())
        {
            CLoeschDienste::Get().LoescheBearbeitung(this);
            return TRUE;
        }
    }
    return CBaseBearbeitung::OnHolzMessage(nNachricht, pHolz);
}

void CBohrung::Transformiere(const CAffineAbbildung* pAbbildung)
{
    if (!pAbbildung || !m_pReferenzpunkt)
        return;
    // Dropped: a point the map cannot take stays where it was; the next application finds a corner.
    SwallowExceptions(
        [&]
        {
            // The copy is mapped and put in place last, so a mapping that throws leaves the old
            // point whole.
            CPunkt bild(*m_pReferenzpunkt);
            bild.Abbilden(*pAbbildung);
            m_pReferenzpunkt = new CObjPunkt(bild);
        });
}

// ---- the holes

BOOL CBohrung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    if (!pHolz)
        return FALSE;
    BOOL bGemacht = FALSE;
    // Dropped: a drilling that fails answers FALSE; the member keeps the bodies made so far.
    SwallowExceptions(
        [&] { bGemacht = IstErstesHolz(pHolz) ? BohreErstesHolz(*pHolz) : BohreWeiteresHolz(*pHolz); });
    return bGemacht;
}

BOOL CBohrung::BohreErstesHolz(CBearbeitetesHolz& holz)
{
    if (!m_pReferenzpunkt)
    {
        // The deletion may release the last other reference to this drilling, so one is held until
        // the function is left.
        const CRefPointer<CBohrung> halter(this);
        CLoeschDienste::Get().LoescheBearbeitung(this);
        return TRUE;
    }
    return SwallowExceptions(
               [&]
               {
                   // Comes before the holes, which are all measured from this point. Other kinds
                   // keep their point exactly where it was set.
                   if (m_Art.m_Value == 0 && IstErstesHolz(&holz))
                       FangeReferenzpunkt(holz);
                   // The old bodies have to go first, or every recomputation would add another set
                   // of holes to the member.
                   EntferneKoerperAus(holz);
                   FuerJedeBohrung(holz,
                                   [&](const CPunkt& s, const CPunkt& t) { ErzeugeBohrung(holz, s, t); });
               },
               "Fehler in CBohrung::ModifyKoerper ")
               ? TRUE
               : FALSE;
}

BOOL CBohrung::BohreWeiteresHolz(CBearbeitetesHolz& holz)
{
    CBearbeitetesHolz* pErstes = GetErstesHolz();
    if (!m_pReferenzpunkt || !pErstes)
        return FALSE;
    return SwallowExceptions(
               [&]
               {
                   EntferneKoerperAus(holz);
                   CPunkt minimum, maximum;
                   holz.HuellKoerper(minimum, maximum);
                   CPunkt achsen[3];
                   holz.GetRichtungen(achsen[0], achsen[1], achsen[2]);
                   // The first member's holes in space, where they run through this member's box.
                   FuerJedeBohrung(*pErstes,
                                   [&](const CPunkt& s, const CPunkt& t)
                                   {
                                       // Clips the hole's line against the box, one pair of faces
                                       // per axis; t0 and t1 are lengths from s. They start
                                       // unbounded because the hole ends at the first member's
                                       // box, while this member usually lies beyond it.
                                       const CPunkt u = Einheit(t - s);
                                       double t0 = -std::numeric_limits<double>::max();
                                       double t1 = std::numeric_limits<double>::max();
                                       for (const CPunkt& a : achsen)
                                       {
                                           const double du = u.Skalarprodukt(a);
                                           const double d0 = (minimum - s).Skalarprodukt(a);
                                           const double d1 = (maximum - s).Skalarprodukt(a);
                                           // The line runs along these two faces and never crosses
                                           // them. With s between them the signs of d0 and d1
                                           // differ and the axis sets no limit; otherwise this
                                           // hole is skipped and the next one is tried.
                                           if (std::fabs(du) < GeoEps())
                                           {
                                               if (d0 * d1 >= 0.0)
                                                   return;
                                               continue;
                                           }
                                           // The later entry and the earlier exit count: 0.1 to
                                           // 0.3 on one axis and 0.0 to 0.2 on another leave 0.1
                                           // to 0.2. The inner minimum and maximum cover lines
                                           // that run against the axis.
                                           t0 = std::max(t0, std::min(d0 / du, d1 / du));
                                           t1 = std::min(t1, std::max(d0 / du, d1 / du));
                                       }
                                       // When the line misses the box or just grazes a corner, the
                                       // exit does not come after the entry and no body is made.
                                       if (t1 - t0 > GeoEps())
                                           ErzeugeBohrung(holz, s + t0 * u, s + t1 * u);
                                   });
               },
               "Fehler in CBohrung::ModifyKoerper ")
               ? TRUE
               : FALSE;
}

void CBohrung::FuerJedeBohrung(const CBearbeitetesHolz& holz,
                               const std::function<void(const CPunkt&, const CPunkt&)>& bohre) const
{
    CPunkt rx, ry, rz;
    GetRichtungen(holz, rx, ry, rz);
    // Here positions count along the member's own X, even when the reference point lies nearer its
    // far end, where GetRichtungen would have turned the direction round.
    if (IstKnaggenBohrung())
        holz.GetRichtungX(rx);
    const auto bohreBei = [&](double dPosition)
    {
        CPunkt s, t;
        // A position beyond the member's ends is left out without stopping the ones after it.
        if (BohrStrecke(holz, dPosition, rx, ry, rz, s, t))
            bohre(s, t);
    };
    // From the last hole down to the first: start 0.1, distance 0.2 and count 3 give 0.5, 0.3 and
    // 0.1. A count of 0 drills nothing.
    for (int n = m_Anzahl.m_Value; n >= 1; --n)
        bohreBei(m_Anfang.m_Value + (n - 1) * m_Abstand.m_Value);
    // The single distances add up from the start, not from the end of the series: start 0.1 with
    // distances 0.2 and 0.3 gives holes at 0.3 and 0.6.
    double dPosition = m_Anfang.m_Value;
    for (int i = 1; i <= m_Einzelabstaende.GetUpperBound(); ++i)
        if (const Double* pAbstand = m_Einzelabstaende.GetAt(i))
        {
            dPosition += pAbstand->m_Value;
            bohreBei(dPosition);
        }
}

void CBohrung::FangeReferenzpunkt(const CBearbeitetesHolz& holz)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper || !m_pReferenzpunkt)
        return;
    CRefObjectArray<CObjPunkt> punkte{1};
    pKoerper->GetPunkte(punkte);
    const CObjPunkt* pNaechster = nullptr;
    double dNaechster = std::numeric_limits<double>::max();
    for (int i = 1; i <= punkte.GetUpperBound(); ++i)
    {
        const CObjPunkt* pPunkt = punkte.GetAt(i);
        // Points that do not end an edge are no corners to measure from.
        if (!pPunkt || !pPunkt->IsKantenEnde())
            continue;
        // A point that already is a corner stays, whatever nearer candidate the loop has kept so
        // far.
        if (*pPunkt == *m_pReferenzpunkt)
            return;
        if (const double d = pPunkt->Abstand(*m_pReferenzpunkt); d < dNaechster)
        {
            dNaechster = d;
            pNaechster = pPunkt;
        }
    }
    // Takes the bare coordinates into a new point, so the drilling holds on to no point object of
    // the body. When no edge end was found the old point stays.
    if (pNaechster)
        m_pReferenzpunkt = new CObjPunkt(CPunkt(pNaechster->x, pNaechster->y, pNaechster->z));
}

void CBohrung::GetRichtungen(const CBearbeitetesHolz& holz, CPunkt& rx, CPunkt& ry, CPunkt& rz) const
{
    CPunkt achsen[3];
    holz.GetRichtungen(achsen[0], achsen[1], achsen[2]);
    CPunkt minimum, maximum;
    holz.HuellKoerper(minimum, maximum);
    const CPunkt referenz = m_pReferenzpunkt ? CPunkt(*m_pReferenzpunkt) : CPunkt();
    CPunkt* ziele[3] = {&rx, &ry, &rz};
    for (int i = 0; i < 3; ++i)
    {
        const CPunkt& a = achsen[i];
        // With the reference at the minimum corner of a member 4 long, d1 is 0 and d2 is -4, so
        // the axis is kept; at the maximum corner they are 4 and 0 and it is reversed. If the axis
        // itself runs the other way, both signs change and the result still points inwards.
        const double d1 = (referenz - minimum).Skalarprodukt(a);
        const double d2 = (referenz - maximum).Skalarprodukt(a);
        // Towards the farther of the two faces across the axis, into the member.
        const bool bPlus = std::fabs(d2) < std::fabs(d1) ? d1 < 0.0 : d2 < 0.0;
        *ziele[i] = bPlus ? a : -a;
    }
}

BOOL CBohrung::LiegtInnerhalb(const CBearbeitetesHolz& holz, const CPunkt& punkt)
{
    CPunkt x;
    holz.GetRichtungX(x);
    CPunkt minimum, maximum;
    holz.HuellKoerper(minimum, maximum);
    // The factors differ in sign only between the two ends, whichever way the axis runs; a point
    // exactly on an end gives 0 and counts as outside. The cross-section is not tested.
    return (punkt - minimum).Skalarprodukt(x) * (punkt - maximum).Skalarprodukt(x) < 0.0;
}

BOOL CBohrung::BohrStrecke(const CBearbeitetesHolz& holz, double dPosition, const CPunkt& rx,
                           const CPunkt& ry, const CPunkt& rz, CPunkt& s, CPunkt& t) const
{
    // Needs the reference point; both drilling methods turn back before this when there is none.
    const CPunkt& r = *m_pReferenzpunkt;
    const bool bQuer = m_Richtung.m_Value != 0;
    const CPunkt& d = bQuer ? ry : rz;
    // The side distance goes along the cross axis the hole does not take: z for holes along y,
    // else y.
    const CPunkt eintritt = r + dPosition * rx + m_Seitenabstand.m_Value * (bQuer ? rz : ry);
    // The hole spans the member's bounding box along its axis.
    CPunkt minimum, maximum;
    holz.HuellKoerper(minimum, maximum);
    // The direction enters twice, so its sign cancels out: s is the end on the side of the box's
    // maximum corner and t the one on the minimum side, wherever the reference point lies. For
    // holes along z in a box from 0 to 0.24, s is at 0.24 and t at 0.
    t = eintritt + (minimum - eintritt).Skalarprodukt(d) * d;
    s = eintritt + (maximum - eintritt).Skalarprodukt(d) * d;
    // Both ends are filled in either way, but they are meant for use only when this answers true.
    return LiegtInnerhalb(holz, t);
}

void CBohrung::ErzeugeBohrung(CBearbeitetesHolz& holz, const CPunkt& s, const CPunkt& t)
{
    // The direction from the entry s to the exit t. An entered depth of 0.1 from s at 0.24 ends
    // the hole at 0.14 instead of at t.
    const CPunkt hinein = Einheit(t - s);
    const bool bSackloch = ZaehltEingegeben(m_Tiefe);
    Uebernimm(holz,
              new CBohrMultiPlane(s, bSackloch ? s + m_Tiefe.m_Value * hinein : t, m_Durchmesser.m_Value, 0));
    // A counterbore is a second, wider body from the same face. It takes an entered diameter
    // together with a depth above the least measure; either one alone makes none.
    if (m_SenkDurchmesserOben.m_Status == CBasisWert::kEntered && m_SenkTiefeOben.m_Value > kMindestMass)
        Uebernimm(holz, new CBohrMultiPlane(s, s + m_SenkTiefeOben.m_Value * hinein,
                                            m_SenkDurchmesserOben.m_Value, 0));
    // A blind hole never reaches the exit face: it has no counterbore there.
    if (!bSackloch && m_SenkDurchmesserUnten.m_Status == CBasisWert::kEntered &&
        m_SenkTiefeUnten.m_Value > kMindestMass)
        Uebernimm(holz, new CBohrMultiPlane(t, t - m_SenkTiefeUnten.m_Value * hinein,
                                            m_SenkDurchmesserUnten.m_Value, 0));
}

void CBohrung::Uebernimm(CBearbeitetesHolz& holz, CBohrMultiPlane* pKoerper)
{
    // Holds the new body until both lists have it. It has to be in both: the member's list drills
    // it, and this drilling's list is where EntferneKoerperAus looks for it later.
    const CRefPointer<CBohrMultiPlane> halter(pKoerper);
    m_Bohrkoerper.Add(pKoerper);
    holz.AddBohrung(pKoerper);
}

void CBohrung::EntferneKoerperAus(CBearbeitetesHolz& holz)
{
    // Backwards, because RemoveAt moves the later entries down and a forward walk would skip one.
    // Bodies the member does not carry belong to other members and stay listed.
    for (int i = m_Bohrkoerper.GetUpperBound(); i >= 1; --i)
        if (holz.EntferneBohrung(m_Bohrkoerper.GetAt(i)))
            m_Bohrkoerper.RemoveAt(i);
}
