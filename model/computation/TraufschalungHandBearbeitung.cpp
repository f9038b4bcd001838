// The eaves boarding placed by hand: its values, dialog, stored form and cut.
#include "model/computation/TraufschalungsBearbeitung.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "core/store/DataBase.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/machining/BearbeitetesHolz.h"
#include "model/machining/KoerperTeilen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"
#include "values/numbers/NumberText.h"
#include "values/target/DialogMapper5.h"
#include "values/text/LanguageStrings.h"

#include <array>
#include <vector>

IMPLEMENT_SERIAL(CTraufschalung_Bearbeitung, CBaseTraufschalung,
                 VERSIONABLE_SCHEMA | CTraufschalung_Bearbeitung::kVersion)

namespace
{
// The last length entered.
constexpr const char* kSektion = "Traufschalung";
// The key is part of what is stored: spelled or encoded differently, it no longer finds the length
// written earlier.
constexpr const char* kSchluesselLaenge = "Länge";

// The seat sides the base's turn selects: the face the seat is lowered from, by its normal's axis
// and side of the bounding box.
bool IstSitzSeite(int nSeite)
{
    // The range is that of the four seat planes in ModifyKoerper, which uses the turn as an index
    // once this test has passed.
    return nSeite >= 0 && nSeite <= 3;
}
} // namespace

CTraufschalung_Bearbeitung::CTraufschalung_Bearbeitung()
{
    // The base constructor has just set 0. The 1 keeps this machining out of
    // CBaseTraufschalung::KillAlteBearbeitung, which removes only those with 0.
    SetUserBearbeitung(1);
}

// The whole selection is kept for EndData, but only its first end is placed here, so that the
// dialog has a machining to work on. An empty selection or a null first member leaves a machining
// with neither member nor dialog.
CTraufschalung_Bearbeitung::CTraufschalung_Bearbeitung(const std::vector<Ende>& enden, BOOL bSpeichern)
    : CTraufschalung_Bearbeitung()
{
    if (enden.empty() || !enden.front().first)
        return;
    // Dropped: the machining keeps what was set before the failure; its member and dialog cope.
    SwallowExceptions(
        [&]
        {
            for (const auto& [pHolz, nEnde] : enden)
                m_Auswahl.emplace_back(pHolz, nEnde);
            Platziere(enden.front(), bSpeichern);
            DoDialog(FALSE, 0, nullptr);
        },
        "Fehler in CTraufschalung_Bearbeitung::CTraufschalung_Bearbeitung");
}

// The values come from vorbild, the end from the argument: each copy sits at its own end of its
// own member. They are set before Platziere, which may already put the copy into the project
// store.
CTraufschalung_Bearbeitung::CTraufschalung_Bearbeitung(const Ende& ende,
                                                       const CTraufschalung_Bearbeitung& vorbild,
                                                       BOOL bSpeichern)
    : CTraufschalung_Bearbeitung()
{
    // Dropped: the copy keeps what was set before the failure.
    SwallowExceptions(
        [&]
        {
            m_Ganz = vorbild.m_Ganz;
            m_Dicke = vorbild.m_Dicke;
            m_Reservewert = vorbild.m_Reservewert;
            m_Laenge = vorbild.m_Laenge;
            Platziere(ende, bSpeichern);
        },
        "Fehler in CTraufschalung_Bearbeitung::CTraufschalung_Bearbeitung");
}

void CTraufschalung_Bearbeitung::Platziere(const Ende& ende, BOOL bSpeichern)
{
    // The end has to be set first, because KillAlteBearbeitung compares it with the ends of the
    // older machinings. It is set even when there is no member.
    SetzeGesetzt(m_Ende, ende.second);
    if (!ende.first)
        return;
    // The older machining of this end goes before the new one joins the member, so the two do not
    // stand side by side in its list.
    KillAlteBearbeitung(ende.first, ende.first);
    if (bSpeichern)
        AddToDataBase(FALSE);
    AddHolz(ende.first);
}

void CTraufschalung_Bearbeitung::Serialize(CArchive& ar)
{
    // CBaseTraufschalung::Serialize is passed over, so the stored form has no version word of that
    // class. Calling it here would shift everything read after it.
    CBaseBearbeitung::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kVersion, kHoechsteVersion, 1);
    // Version 2 has the body ahead of the values; it must be read there, or the values after it
    // would be taken from the wrong place.
    if (wVersion == 2)
        SerializeItems(ar, m_pWahlkoerper);
    SerializeItems(ar, m_Dicke, m_Ganz, m_Ende, m_Reservewert, m_Laenge);
    // A loaded turn outside 0 to 3 is noted for the load report, not corrected; ModifyKoerper then
    // leaves the member uncut.
    if (!ar.IsStoring() && !IstSitzSeite(GetWendung()))
        if (CDataBase* pStore = GetDataBase())
            pStore->GetLoadRepairs().NoteRemoved(IDS_TRAUFSCHALUNG_SEITE_UNBEKANNT);
}

void CTraufschalung_Bearbeitung::CreateValueMap()
{
    CBaseTraufschalung::CreateValueMap();
    RegisterWerte();
}

// The ids do not follow the field names: IDS_TRAUFSCHALUNG_LAENGE stands for the thickness
// m_Dicke, IDS_HOBEL_LAENGE for the length m_Laenge. DoDialog and PruefeWerte rely on the same
// pairing.
void CTraufschalung_Bearbeitung::RegisterWerte()
{
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDS_HOBEL_GANZ, &m_Ganz}, {IDS_HOBEL_LAENGE, &m_Laenge}, {IDS_TRAUFSCHALUNG_LAENGE, &m_Dicke}};
    AddWerte(werte);
}

bool CTraufschalung_Bearbeitung::OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult)
{
    if (nValueId != IDS_HOBEL_GANZ)
        return false;
    // With the whole member boarded the length has no meaning: PruefeWerte does not ask for it and
    // ModifyKoerper sets no plane across the member.
    if (m_Ganz.m_Value != 0)
        DisableWert(&m_Laenge);
    else
        EnableWert(&m_Laenge);
    nResult = 0;
    return true;
}

void CTraufschalung_Bearbeitung::DoDialog(BOOL bModal, UINT nCBID, void* uData)
{
    // Dropped: a dialog handler; the machining stays as it is and the sheet goes on.
    SwallowExceptions(
        [&]
        {
            m_Laenge.ReadIni(kSektion, kSchluesselLaenge, nullptr, kLastEntryFile);
            CreateMapper(0, IDS_SPARREN_TRAUFSCHALUNG);
            AddPage(0, IDS_SPARREN_TRAUFSCHALUNG, IDD_STANDARD_PAGE);
            constexpr std::array<std::pair<UINT, UINT>, 3> kEingaben{
                {{IDS_HOBEL_GANZ, IDS_TRAUFSCHALUNG_GANZ},
                 {IDS_HOBEL_LAENGE, IDS_HOBEL_LAENGE},
                 {IDS_TRAUFSCHALUNG_LAENGE, IDS_TRAUFSCHALUNG_DICKE}}};
            // Each value gets its own label, since the id of the thickness would otherwise name a
            // length.
            for (const auto& [nWert, nText] : kEingaben)
            {
                AddEingabe(nWert, 0);
                SetItemLabel(nWert, 0, nText);
            }
            SetItemSchalter(IDS_HOBEL_GANZ, 0);
            UpdatePage(0);
            ShowDialog(bModal, nCBID, uData);
            int nErgebnis = 0;
            // The handler is run once by hand, so that the length field matches m_Ganz before the
            // user has changed anything.
            OnUpdateDataItemEx(IDS_HOBEL_GANZ, 0, 0, nErgebnis);
        },
        "Fehler in CTraufschalung_Bearbeitung::DoDialog");
}

// Gives the first value that fails, the thickness before the length, or an empty result when all
// hold. With thickness 0.02, m_Ganz 0 and length 0 it names IDS_HOBEL_LAENGE as not positive; with
// m_Ganz 1 the same length passes.
SUngueltigerWert CTraufschalung_Bearbeitung::PruefeWerte() const
{
    if (m_Dicke.m_Status == CBasisWert::kUnset)
        return {IDS_TRAUFSCHALUNG_LAENGE, IDS_WERT_FEHLT};
    // Written as a negated comparison, the test also turns away a value that is not a number.
    if (!(m_Dicke.m_Value > 0.0))
        return {IDS_TRAUFSCHALUNG_LAENGE, IDS_WERT_NICHT_POSITIV};
    if (m_Ganz.m_Value != 0)
        return {};
    if (m_Laenge.m_Status == CBasisWert::kUnset)
        return {IDS_HOBEL_LAENGE, IDS_WERT_FEHLT};
    if (!(m_Laenge.m_Value > 0.0))
        return {IDS_HOBEL_LAENGE, IDS_WERT_NICHT_POSITIV};
    return {};
}

int CTraufschalung_Bearbeitung::EndData(UINT, void*)
{
    // On an invalid value the method ends with 1 before anything is written or copied, and the
    // selection stays for the next attempt.
    if (!MeldeUngueltigenWert(PruefeWerte()))
        return 1;
    m_Laenge.WriteIni(kSektion, kSchluesselLaenge, kLastEntryFile);
    // The project store holds each copy from here on.
    BerechneVonHandBearbeitete(m_Auswahl,
                               [this](CBearbeitetesHolz& holz, int nEnde) {
                                   return CRefPointer<CBaseBearbeitung>(
                                       new CTraufschalung_Bearbeitung(Ende(&holz, nEnde), *this, TRUE));
                               });
    // The selection has done its work once the copies are made; DOnRollBack empties it too, so
    // neither way out leaves members held here.
    m_Auswahl.clear();
    return 0;
}

BOOL CTraufschalung_Bearbeitung::DOnRollBack(UINT, void*)
{
    m_Auswahl.clear();
    return VerwirfNeueBearbeitung("Fehler in CTraufschalung_Bearbeitung::DOnRollBack");
}

BOOL CTraufschalung_Bearbeitung::GetText(CString& text, const CBearbeitetesHolz*) const
{
    text = LoadLanguageString(IDS_SPARREN_TRAUFSCHALUNG) + " " + DoubleToText(m_Dicke.m_Value, 3);
    return TRUE;
}

// The body is the first piece that ModifyKoerper cut off, so there is none before a cut has
// removed something.
CHolzMultiPlane* CTraufschalung_Bearbeitung::GetWahlkoerper(const CBearbeitetesHolz*) const
{
    return m_pWahlkoerper;
}

// Lowers a seat plane into the member from the side the turn selects and, for a seat at one head,
// adds a plane across the member that limits its length. The body is split along these planes and
// the remaining pieces become the new body.
BOOL CTraufschalung_Bearbeitung::ModifyKoerper(CBearbeitetesHolz* pHolz)
{
    CHolzMultiPlane* pKoerper = pHolz ? pHolz->GetKoerper() : nullptr;
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    if (const CHolz* pEigenes = pHolz ? pHolz->AlsHolz() : nullptr)
        TraegerFlaechenDes(*pEigenes, pErste, pZweite);
    // Without a body or a first carrier plane there is nothing to cut, which counts as success.
    if (!pKoerper || !pErste)
        return TRUE;
    BOOL bInOrdnung = TRUE;
    // Dropped: the member keeps the body it had; the answer tells its recomputation.
    const bool bGelaufen = SwallowExceptions(
        [&]
        {
            // An end of 0 stands for the whole length. The old end is overwritten in the machining
            // itself, not just for this cut.
            if (m_Ganz.m_Value != 0)
                SetzeGesetzt(m_Ende, 0);
            CPunkt minimum, maximum, x, y, z;
            pHolz->HuellKoerper(minimum, maximum);
            pHolz->GetRichtungen(x, y, z);
            const int nSeite = GetWendung();
            if (IsZero(m_Dicke.m_Value) || !IstSitzSeite(nSeite))
                return;
            std::vector<std::pair<CEbene, int>> ebenen;
            if (m_Ende.m_Value == CHolzFlaeche::kAnfangsKopf || m_Ende.m_Value == CHolzFlaeche::kEndKopf)
            {
                // The normal points out of the member, so the negative shift moves the plane
                // inwards. For a member from x = 0 to 5 and a length of 0.6 the plane lies at 0.6
                // for the start head and at 4.4 for the end head.
                CEbene ende = m_Ende.m_Value == CHolzFlaeche::kAnfangsKopf ? CEbene(minimum, -1.0 * x)
                                                                           : CEbene(maximum, x);
                ende.VerschiebeNormal(-m_Laenge.m_Value);
                ebenen.emplace_back(ende, kSitzFlaeche);
            }
            // The order is the meaning of the turn: 0 is the +z side, 1 the +y side, 2 the -z
            // side, 3 the -y side. All normals point outwards, so with turn 2, thickness 0.02 and
            // the lower side at z = 0 the seat comes to lie at z = 0.02.
            const std::array<CEbene, 4> sitze{CEbene(maximum, z), CEbene(maximum, y),
                                              CEbene(minimum, -1.0 * z), CEbene(minimum, -1.0 * y)};
            CEbene sitz = sitze[static_cast<std::size_t>(nSeite)];
            sitz.VerschiebeNormal(-m_Dicke.m_Value);
            ebenen.emplace_back(sitz, m_Ende.m_Value != 0 ? kSitzSeite : CHolzFlaeche::kOben);
            // The chain holds the plane across the member first, if there is one, then the seat.
            // Each face is built on its own because the two carry different kinds.
            CRefObjectArray<CFlaeche> kette(1);
            for (const auto& [ebene, nArt] : ebenen)
                kette.Add(FlaechenAufEbenen({ebene}, nArt).GetAt(1));
            CMehrEbenenSchnitt schnitt(kette, FALSE);
            CRefObjectArray<CHolzMultiPlane> bleibt(1), weg(1);
            // A failed split leaves the body as it was and is passed on as FALSE through
            // bInOrdnung, since the lambda itself returns nothing.
            if (!TeileKoerper(*pKoerper, schnitt, x, bleibt, weg))
            {
                bInOrdnung = FALSE;
                return;
            }
            if (weg.GetSize() > 0)
                m_pWahlkoerper = weg.GetAt(weg.m_nBase);
            // If the cut would take everything, the member keeps its body, and the answer is still
            // TRUE.
            if (bleibt.GetSize() == 0)
                return;
            // A member has one body, so the first remaining piece takes over copies of the others
            // before it is set.
            CHolzMultiPlane* pErstes = bleibt.GetAt(bleibt.m_nBase);
            for (int i = bleibt.m_nBase + 1; i <= bleibt.GetUpperBound(); ++i)
                pErstes->UebernehmeKopien(bleibt.GetAt(i));
            pHolz->SetKoerper(pErstes);
        },
        "Fehler in CTraufschalung_Bearbeitung::ModifyKoerper ");
    return bGelaufen && bInOrdnung;
}

// Only a hand-placed machining of the same end is replaced, or one without an end when this one
// has none either. A seat at the other head therefore stays, and so do the automatic ones, which
// fail the cast.
void CTraufschalung_Bearbeitung::KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz*)
{
    if (!pHolz)
        return;
    const bool bGesetzt = m_Ende.m_Status != CBasisWert::kUnset;
    // Dropped: the older one stays beside the new one.
    SwallowExceptions(
        [&]
        {
            for (const CRefPointer<CBaseBearbeitung>& pAlt : pHolz->GetBearbeitungen().GetFolge())
            {
                const auto* pHand =
                    KindCast<CTraufschalung_Bearbeitung>(static_cast<CBaseBearbeitung*>(pAlt));
                if (!pHand || pHand == this)
                    continue;
                const bool bAltGesetzt = pHand->m_Ende.m_Status != CBasisWert::kUnset;
                if ((bGesetzt && bAltGesetzt && pHand->m_Ende.m_Value == m_Ende.m_Value) ||
                    (!bGesetzt && !bAltGesetzt))
                {
                    CLoeschDienste::Get().LoescheBearbeitung(pAlt);
                    // At most one is removed; leaving at once avoids walking on through a list
                    // from which an entry was just deleted.
                    return;
                }
            }
        },
        "Exception in CBaseBearbeitung::KillAlteBearbeitung()");
}
