// The steel head plate: its values, last entries, dialog and stored form. The plate's body and
// holes are built in KopfplatteKoerper.cpp.
#include "model/machining/Kopfplatte.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/KopfplatteIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/ValueArchive.h"
#include "values/target/DialogMapper5.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

IMPLEMENT_SERIAL(CKopfplatte, CBaseBearbeitung, VERSIONABLE_SCHEMA | CKopfplatte::kVersion)

namespace
{
// A value of the dialog: its id, its key among the last entries (none for the edge distances) and
// whether it counts holes.
struct SPlattenEintrag
{
    UINT nId;
    const char* pszSchluessel;
    bool bAnzahl = false;
};

// Calls the function with every value of the dialog of the plate, as (entry, value): the lengths,
// then the switches and the hole counts.
template <class Platte, class Tun> void FuerJedenPlattenWert(Platte& p, Tun&& tun)
{
    // Const and non-const plates both pass through here, so reading, checking, saving and
    // registering share one list. SWerte stores the values by their position in this order. The
    // key strings name entries in the last-entry file; a changed key no longer finds what was
    // saved under the old one.
    tun(SPlattenEintrag{IDS_KOPFPLATTE_BOHRUNGSDURCHMESSER, "Bohrungsdurchmesser"}, p.m_dBohrungsdurchmesser);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_ACHSMASS_LAENGE, "Achsmass_zur_Laenge"}, p.m_dAchsmassZurLaenge);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_ACHSMASS_BREITE, "Achsmass_zur_Breite"}, p.m_dAchsmassZurBreite);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_STAERKE, "Plattenstaerke"}, p.m_dPlattenstaerke);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_LAENGE, "Plattenlaenge"}, p.m_dPlattenlaenge);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_BREITE, "Plattenbreite"}, p.m_dPlattenbreite);
    // Without a key the edge distances are neither filled from the last entries nor saved to them.
    tun(SPlattenEintrag{IDS_KOPFPLATTE_RANDABSTAND_BREITE, nullptr}, p.m_dRandabstandBreite);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_RANDABSTAND_LAENGE, nullptr}, p.m_dRandabstandLaenge);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_BEIDE_KOEPFE, "Kopfplatte_an_beide_Koepfe"},
        p.m_iKopfplatteAnBeideKoepfe);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_KUERZEN, "um_Plattenstaerke_kuerzen"}, p.m_iUmPlattenstaerkeKuerzen);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_BOHRUNGEN_LAENGE, "Anzahl_Bohrungen_zur_Laenge", true},
        p.m_iAnzahlBohrungenZurLaenge);
    tun(SPlattenEintrag{IDS_KOPFPLATTE_BOHRUNGEN_BREITE, "Anzahl_Bohrungen_zur_Breite", true},
        p.m_iAnzahlBohrungenZurBreite);
}
// The two pages' inputs in their order.
constexpr std::array<UINT, 6> kKopfplattenSeite{
    IDS_KOPFPLATTE_BEIDE_KOEPFE, IDS_KOPFPLATTE_BREITE,          IDS_KOPFPLATTE_LAENGE,
    IDS_KOPFPLATTE_STAERKE,      IDS_KOPFPLATTE_ACHSMASS_BREITE, IDS_KOPFPLATTE_ACHSMASS_LAENGE};
// The two pages together show every value that FuerJedenPlattenWert visits. PruefeWerte walks
// these arrays, so a value missing from both would not be checked on confirmation, and their order
// decides which error is told first.
constexpr std::array<UINT, 6> kKopfplattenBohrSeite{
    IDS_KOPFPLATTE_BOHRUNGSDURCHMESSER, IDS_KOPFPLATTE_RANDABSTAND_BREITE, IDS_KOPFPLATTE_BOHRUNGEN_BREITE,
    IDS_KOPFPLATTE_RANDABSTAND_LAENGE,  IDS_KOPFPLATTE_BOHRUNGEN_LAENGE,   IDS_KOPFPLATTE_KUERZEN};

// The last entry of the key, when the value needs one and the entry is usable: a negative size is
// not taken, a hole count is brought into 0 to the most a row takes.
void LeseKopfplattenEingabe(Double& wert, const char* pszSchluessel)
{
    // Read into a value of its own, so that a missing or negative entry leaves the plate's value
    // as it was.
    Double gelesen;
    if (wert.NeedsIniValue() &&
        gelesen.ReadIni(CKopfplatte::kSektion, pszSchluessel, nullptr, kLastEntryFile) &&
        gelesen.m_Value >= 0.0)
        wert = gelesen;
}

void LeseKopfplattenEingabe(Int& wert, const char* pszSchluessel, bool bAnzahl)
{
    Int gelesen;
    if (!wert.NeedsIniValue() ||
        !gelesen.ReadIni(CKopfplatte::kSektion, pszSchluessel, nullptr, kLastEntryFile))
        return;
    // A stored count of −3 becomes 0 and one above kMaxBohrungen becomes kMaxBohrungen. The
    // switches come through here too, with bAnzahl false, and are taken as read.
    if (bAnzahl)
        gelesen.m_Value =
            std::clamp<decltype(gelesen.m_Value)>(gelesen.m_Value, 0, CKopfplatte::kMaxBohrungen);
    wert = gelesen;
}

} // namespace

// A snapshot of the dialog's values, used in two ways: to put a plate back after a cancelled
// dialog and to carry the values over to the twin at the other head. The head itself is not part
// of it.
struct CKopfplatte::SWerte
{
    std::vector<Double> laengen;
    std::vector<Int> ganzzahlen;

    explicit SWerte(const CKopfplatte& platte)
    {
        FuerJedenPlattenWert(platte,
                             [&](const auto&, const auto& wert)
                             {
                                 if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, Double>)
                                     laengen.push_back(wert);
                                 else
                                     ganzzahlen.push_back(wert);
                             });
    }
    void GibZurueck(CKopfplatte& platte) const
    {
        // Each type has its own counter, as the visitor mixes lengths and integers while the
        // snapshot keeps them apart. Both passes visit in the same order, so the n-th length meets
        // the n-th stored length; at() throws should the two ever differ in number.
        std::size_t nLaenge = 0, nGanz = 0;
        FuerJedenPlattenWert(platte,
                             [&](const auto&, auto& wert)
                             {
                                 if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, Double>)
                                     wert = laengen.at(nLaenge++);
                                 else
                                     wert = ganzzahlen.at(nGanz++);
                             });
    }
};

CKopfplatte::CKopfplatte() = default;

CKopfplatte::CKopfplatte(CBearbeitetesHolz* pHolz, int iKopf)
{
    SetzeGesetzt(m_iKopf, iKopf);
    if (pHolz)
        AddHolz(pHolz);
    AddToDataBase(FALSE);
    // Set before the dialog opens, because DOnRollBack decides by it whether a cancel discards the
    // plate or only restores its values.
    m_bNeuFuerDialog = true;
    // Kept for the command that made the plate, which tells it (WirfDialogFehler).
    try
    {
        DoDialog(FALSE, 0, nullptr);
    }
    catch (...)
    {
        // Caught so that construction completes. An exception leaving the constructor would end
        // the object although it has already been given to its member and the project store.
        m_DialogFehler = std::current_exception();
    }
}

// Not a copy in the usual sense but the twin for the opposite head: a plate at the start head
// yields one at the end head, any other yields one at the start. The base is built fresh, so
// members and store entry are set up here rather than taken over.
CKopfplatte::CKopfplatte(const CKopfplatte& andere) : CBaseBearbeitung()
{
    AddToDataBase(FALSE);
    SetzeGesetzt(m_iKopf, andere.m_iKopf.m_Value == CHolzFlaeche::kAnfangsKopf ? CHolzFlaeche::kEndKopf
                                                                               : CHolzFlaeche::kAnfangsKopf);
    CBearbeitetesHolz* pHolz = andere.GetErstesHolz();
    // A plate already at the target head goes first. Confirming the dialog again therefore
    // replaces the twin instead of putting a second plate on the same head.
    if (CKopfplatte* pAlt = FindeKopfplatte(pHolz, m_iKopf.m_Value))
        CLoeschDienste::Get().LoescheBearbeitung(pAlt);
    if (pHolz)
        AddHolz(pHolz);
    // The switch for both heads is copied as well. That starts no further twin, since EndData
    // makes one and this constructor does not.
    SWerte(andere).GibZurueck(*this);
}

// Takes the plate's holes and body back from the member. The exceptions are caught because one
// leaving a destructor would end the program.
CKopfplatte::~CKopfplatte()
{
    // Dropped: the member goes on without this plate; what could not be taken back dies with it.
    SwallowExceptions(
        [&]
        {
            if (CBearbeitetesHolz* pHolz = GetErstesHolz())
                LoeseVomHolz(*pHolz);
        },
        "Fehler in CKopfplatte::~CKopfplatte");
}

void CKopfplatte::WirfDialogFehler()
{
    if (!m_DialogFehler)
        return;
    // Moved into a local and cleared first: the error is thrown once only, and it outlives the
    // plate if discarding releases the last reference to it.
    const std::exception_ptr fehler = m_DialogFehler;
    m_DialogFehler = nullptr;
    VerwirfNeuePlatte();
    std::rethrow_exception(fehler);
}

CKopfplatte* CKopfplatte::FindeKopfplatte(const CBearbeitetesHolz* pHolz, int iKopf)
{
    if (!pHolz)
        return nullptr;
    // Machinings of other kinds give null in the cast and are passed over; the first plate at the
    // head wins.
    for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
        if (auto* pPlatte = KindCast<CKopfplatte>(static_cast<CBaseBearbeitung*>(pBearbeitung));
            pPlatte && pPlatte->m_iKopf.m_Value == iKopf)
            return pPlatte;
    return nullptr;
}

void CKopfplatte::Serialize(CArchive& ar)
{
    CBaseBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, 1);
    // The edge distances stand ahead of the other values and exist in version 2 alone; when
    // version 1 is read they keep what they hold. The calls here serve storing and loading alike,
    // so their order is the file format.
    if (wVersion == 2)
        SerializeItems(ar, m_dRandabstandBreite, m_dRandabstandLaenge);
    SerializeItems(ar, m_iKopf, m_dBohrungsdurchmesser, m_iKopfplatteAnBeideKoepfe,
                   m_iUmPlattenstaerkeKuerzen, m_iAnzahlBohrungenZurLaenge, m_iAnzahlBohrungenZurBreite,
                   m_dAchsmassZurLaenge, m_dAchsmassZurBreite, m_dPlattenstaerke, m_dPlattenlaenge,
                   m_dPlattenbreite, m_pBlech);
    m_Bohrungen.Serialize(ar);
}

void CKopfplatte::CreateValueMap()
{
    CBaseBearbeitung::CreateValueMap();
    RegisterWerte();
}

void CKopfplatte::RegisterWerte()
{
    FuerJedenPlattenWert(*this,
                         [&](const auto& eintrag, auto& wert)
                         {
                             // The map gets the address of the member itself, so what is entered
                             // in the dialog lands directly in the plate.
                             AddWert(eintrag.nId, &wert);
                             wert.m_Owner = this;
                         });
}

void CKopfplatte::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Filled before the snapshot is taken, so a cancelled dialog returns to values that include
    // the last entries.
    FuelleAusLetzterEingabe();
    m_pVorDialog = std::make_unique<SWerte>(*this);
    CreateMapper(1, IDS_KOPFPLATTE_TITEL);
    const auto seite = [this](int nSeite, std::span<const UINT> eingaben)
    {
        AddPage(nSeite, IDS_KOPFPLATTE_TITEL, IDD_STANDARD_PAGE);
        for (const UINT nWert : eingaben)
        {
            AddEingabe(nWert, nSeite);
            // The id of the value is also the id of its label text.
            SetItemLabel(nWert, nSeite, nWert);
        }
        UpdatePage(nSeite);
    };
    seite(0, kKopfplattenSeite);
    SetItemSchalter(IDS_KOPFPLATTE_BEIDE_KOEPFE, 0);
    seite(1, kKopfplattenBohrSeite);
    SetItemSchalter(IDS_KOPFPLATTE_KUERZEN, 1);
    ShowDialog(bModal, nCBID, uData);
}

void CKopfplatte::FuelleAusLetzterEingabe()
{
    FuerJedenPlattenWert(*this,
                         [](const SPlattenEintrag& eintrag, auto& wert)
                         {
                             if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, Double>)
                             {
                                 // The lengths include the two edge distances, which have no key.
                                 // The switches and counts all have one, so the other branch needs
                                 // no test.
                                 if (eintrag.pszSchluessel)
                                     LeseKopfplattenEingabe(wert, eintrag.pszSchluessel);
                             }
                             else
                                 LeseKopfplattenEingabe(wert, eintrag.pszSchluessel, eintrag.bAnzahl);
                         });
}

void CKopfplatte::SpeichereLetzteEingabe() const
{
    FuerJedenPlattenWert(*this,
                         [](const auto& eintrag, const auto& wert)
                         {
                             // EndData calls this after its check has passed, so refused values do
                             // not become the defaults of the next plate.
                             if (eintrag.pszSchluessel)
                                 wert.WriteIni(kSektion, eintrag.pszSchluessel, kLastEntryFile);
                         });
}

SUngueltigerWert CKopfplatte::PruefeWert(UINT nValueId) const
{
    SUngueltigerWert fehler;
    FuerJedenPlattenWert(*this,
                         [&](const auto& eintrag, const auto& wert)
                         {
                             // The visitor cannot stop early, so entries other than the one asked
                             // for are skipped, as is everything after the first error. An nWert
                             // of 0 means that no error was found.
                             if (eintrag.nId != nValueId || fehler.nWert)
                                 return;
                             // Zero passes here even for the plate's sizes. A thickness of 0 is
                             // accepted while the dialog is open and refused by PruefeWerte on
                             // confirmation.
                             if (wert.m_Value < 0)
                                 fehler = {nValueId, IDS_WERT_NEGATIV};
                             else if (eintrag.bAnzahl && wert.m_Value > kMaxBohrungen)
                                 fehler = {nValueId, IDS_KOPFPLATTE_BOHRUNGEN_HOECHSTENS};
                         });
    return fehler;
}

SUngueltigerWert CKopfplatte::PruefeWerte() const
{
    for (const auto* pSeite : {&kKopfplattenSeite, &kKopfplattenBohrSeite})
        for (const UINT nWert : *pSeite)
            if (const SUngueltigerWert fehler = PruefeWert(nWert); fehler.nWert)
                return fehler;
    // Width, length and thickness must be above zero for there to be a plate. The negated
    // comparison also refuses a value that is not a number, which the test for negative values
    // lets through.
    for (const auto& [nWert, pWert] : {std::pair{IDS_KOPFPLATTE_BREITE, &m_dPlattenbreite},
                                       std::pair{IDS_KOPFPLATTE_LAENGE, &m_dPlattenlaenge},
                                       std::pair{IDS_KOPFPLATTE_STAERKE, &m_dPlattenstaerke}})
        if (!(pWert->m_Value > 0.0))
            return {static_cast<UINT>(nWert), IDS_WERT_NICHT_POSITIV};
    return {};
}

bool CKopfplatte::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    // The function returns true in either case; the refusal is told through nResult = −1. Nothing
    // has been recomputed by then.
    if (!MeldeUngueltigenWert(PruefeWert(nValueId)))
    {
        nResult = -1;
        return true;
    }
    // An axis distance the user did not enter follows the plate's middle.
    bool bAchsmass = false;
    for (const auto& [nSeite, pSeite, pAchsmass] :
         {std::tuple{IDS_KOPFPLATTE_BREITE, &m_dPlattenbreite, &m_dAchsmassZurBreite},
          std::tuple{IDS_KOPFPLATTE_LAENGE, &m_dPlattenlaenge, &m_dAchsmassZurLaenge}})
        if (nValueId == static_cast<UINT>(nSeite) && pAchsmass->m_Status != CBasisWert::kEntered)
        {
            // A width of 200 puts the axis at 100. The derived distance does not count as entered,
            // so it follows the next change of width as well.
            SetzeGesetzt(*pAchsmass, pSeite->m_Value / 2.0);
            bAchsmass = true;
        }
    // The member is recomputed before the sheet is rebuilt, so that the sheet draws the new body.
    if (CBearbeitetesHolz* pHolz = GetErstesHolz())
        pHolz->Aktualisieren(TRUE);
    CBearbeitungsUmgebung::Get().AktivesBlattNeuAufbauen();
    // Needed only when an axis distance was changed here, since the user did not type that value
    // and the dialog would go on showing the old one.
    if (bAchsmass)
        Refresh();
    nResult = 0;
    return true;
}

int CKopfplatte::EndData(UINT, void*)
{
    // With an invalid value the answer is 1 and nothing has been saved, stored or recomputed.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    if (!IsInDataBase())
        AddToDataBase(FALSE);
    SpeichereLetzteEingabe();
    // The twin is made before the member is recomputed, so the single pass below takes in both
    // plates, and also the removal of an older one at the other head.
    if (m_iKopfplatteAnBeideKoepfe.m_Value != 0)
    {
        // The project store holds the twin from here on.
        const CRefPointer<CKopfplatte> pZwilling(new CKopfplatte(*this));
    }
    if (CBearbeitetesHolz* pHolz = GetErstesHolz())
        pHolz->Aktualisieren(TRUE);
    VermerkeAenderung(SAenderungsVermerk::kHoelzer);
    // Confirmed: a cancel of a later dialog keeps the plate.
    m_bNeuFuerDialog = false;
    m_pVorDialog.reset();
    CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({0}, ID_HE_KOPFPLATTE);
    return 0;
}

void CKopfplatte::VerwirfNeuePlatte()
{
    // Held while it leaves its member and the store.
    const CRefPointer<CKopfplatte> halter(this);
    // Fetched while the plate still belongs to the member, because the last step recomputes that
    // member without the plate. Holes and body have to be gone by then.
    CBearbeitetesHolz* pHolz = GetErstesHolz();
    if (pHolz)
        LoeseVomHolz(*pHolz);
    VerwirfNeueBearbeitung("Fehler in CKopfplatte::DOnRollBack");
    if (pHolz)
        pHolz->Aktualisieren(TRUE);
}

BOOL CKopfplatte::DOnRollBack(UINT, void*)
{
    if (m_bNeuFuerDialog)
        VerwirfNeuePlatte();
    else
    {
        // The snapshot was taken in DoDialog. The values changed in the plate with every entry, so
        // they are put back first and the member is recomputed from them.
        if (m_pVorDialog)
            m_pVorDialog->GibZurueck(*this);
        if (CBearbeitetesHolz* pHolz = GetErstesHolz())
            pHolz->Aktualisieren(TRUE);
    }
    m_bNeuFuerDialog = false;
    m_pVorDialog.reset();
    CBearbeitungsUmgebung::Get().SchliesseBearbeitungAb({0}, 0);
    return FALSE;
}

BOOL CKopfplatte::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_KOPFPLATTE);
    return TRUE;
}

// The plate's own steel body, whichever member is asked about.
CHolzMultiPlane* CKopfplatte::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    return m_pBlech;
}

void CKopfplatte::LoeseVomHolz(CBearbeitetesHolz& holz)
{
    // Runs from the array's own lower bound. The holes are taken from the member before the list
    // is emptied, as the list is what tells which holes are the plate's.
    for (int i = m_Bohrungen.m_nBase; i <= m_Bohrungen.GetUpperBound(); ++i)
        holz.EntferneBohrung(m_Bohrungen.GetAt(i));
    m_Bohrungen.RemoveAll();
    const BOOL bEnde = m_iKopf.m_Value == CHolzFlaeche::kEndKopf;
    // The head body is cleared only when it is this plate's; one that something else has
    // registered there since stays. A second call, such as the destructor's after the plate was
    // discarded, finds no holes and no matching body and so changes nothing.
    if (m_pBlech && holz.GetKopfKoerper(bEnde) == m_pBlech)
        holz.SetKopfKoerper(bEnde, nullptr);
}
