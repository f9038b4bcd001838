// The dialogs of the lath and tile data: the course's two pages, the general page of the whole
// roof, and the checks of the edited values.
#include "model/layers/Lattenschichten.h"
#include "model/rooflayers/PFDataLage.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/LattungIds.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
// The spacing item last warned about; 0 for none. One per program, as only one dialog is open.
UINT s_nLetzteWarnung = 0;

// The entries of page 0, in the order they are added. These five and the four of kPfannenSeite are
// the nine values PFDataLage::RegisterWerte enters in the map; a new item needs an entry in both
// places.
constexpr UINT kLattenSeite[] = {IDV_LATTEN_TEILUNGSART, IDV_LATTEN_UEBERSTAND_OBEN,
                                 IDV_LATTEN_UEBERSTAND_UNTEN, IDV_LATTEN_TEILUNGSABSTAND,
                                 IDV_LATTEN_TEILUNGSABSTAND_MIN};
constexpr UINT kPfannenSeite[] = {IDV_PFANNE_BREITE, IDV_PFANNE_HALBE, IDV_PFANNE_BREITE_LINKS,
                                  IDV_PFANNE_BREITE_RECHTS};
// Serves twice: as the entries of the general page and, in PFDataGlobal::CheckWert, as the items
// that must not be negative. An item added here is therefore also checked, and needs its field in
// PFDataGlobal::RegisterWerte.
constexpr UINT kAllgemeineSeite[] = {
    IDV_KEILBOHLE_BREITE, IDV_KEILBOHLE_STAERKE_UNTEN, IDV_KEILBOHLE_STAERKE_OBEN, IDV_LATTEN_BREITE,
    IDV_LATTEN_STAERKE,   IDV_LATTEN_ANPASSUNG_GAUPEN, IDV_FIRSTZIEGEL_LAENGE};
// The course items whose value must not be negative.
constexpr UINT kLaengenPruefung[] = {IDV_LATTEN_UEBERSTAND_OBEN, IDV_LATTEN_UEBERSTAND_UNTEN,
                                     IDV_LATTEN_TEILUNGSABSTAND, IDV_LATTEN_TEILUNGSABSTAND_MIN,
                                     IDV_PFANNE_BREITE,          IDV_PFANNE_BREITE_LINKS,
                                     IDV_PFANNE_BREITE_RECHTS};

// Each value is labelled by the string of its own number (IDS_..._TEXT equals IDV_...).
template <std::size_t N> void AddBeschriftet(CDialogTarget& ziel, const UINT (&ids)[N], int nSeite)
{
    for (const UINT nId : ids)
    {
        ziel.AddEingabe(nId, nSeite, 0, 0);
        ziel.SetItemLabel(nId, nSeite, nId, 0);
    }
}

template <std::size_t N> bool Enthaelt(const UINT (&ids)[N], UINT nId)
{
    return std::find(std::begin(ids), std::end(ids), nId) != std::end(ids);
}

// The item's length, when it is one, is negative.
bool IstNegativ(CDialogTarget& ziel, UINT nItem)
{
    // A check may come before the map exists, so it is made on demand.
    if (!ziel.GetValueMap())
        ziel.CreateValueMap();
    const CValueMap& werte = *ziel.GetValueMap();
    // An item missing from the map, or one that is not a Double, counts as not negative. Zero
    // passes, as only values below 0.0 are caught.
    const int nIndex = werte.FindId(static_cast<int>(nItem));
    const CBasisWert* pWert = nIndex >= 0 ? werte.GetValue(nIndex) : nullptr;
    return pWert && pWert->IsDouble() && static_cast<const Double*>(pWert)->m_Value < 0.0;
}
} // namespace

void PFDataLage::VergissWarnung()
{
    s_nLetzteWarnung = 0;
}

void PFDataLage::CreateValueMap()
{
    // The base class goes first, then the virtual RegisterWerte, through which a PFDataGlobal
    // enters its further values as well.
    CDialogTarget::CreateValueMap();
    RegisterWerte();
}

void PFDataLage::RegisterWerte()
{
    // The map is given the addresses of the record fields, not copies. An edit thus reaches the
    // record before CheckWert runs, which is why CheckWert can compare the two spacings in the
    // record itself.
    Datensatz_Traglattung& latten = *m_pLatten;
    Datensatz_Eindeckung& eindeckung = *m_pEindeckung;
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_LATTEN_TEILUNGSART, &latten.Teilungsart},
        {IDV_LATTEN_UEBERSTAND_OBEN, &latten.Ueberstand_Oben},
        {IDV_LATTEN_UEBERSTAND_UNTEN, &latten.Ueberstand_Unten},
        {IDV_LATTEN_TEILUNGSABSTAND, &latten.Teilungsabstand},
        {IDV_LATTEN_TEILUNGSABSTAND_MIN, &latten.TeilungsAbstand_min},
        {IDV_PFANNE_HALBE, &eindeckung.PfanneBreiteHalbe},
        {IDV_PFANNE_BREITE, &eindeckung.Breite},
        {IDV_PFANNE_BREITE_LINKS, &eindeckung.PfanneBreiteLinks},
        {IDV_PFANNE_BREITE_RECHTS, &eindeckung.PfanneBreiteRechts},
    };
    AddWerte(werte);
}

void PFDataGlobal::RegisterWerte()
{
    // The nine course values come first, then the seven general ones, 16 together as GetWertAnzahl
    // reports.
    PFDataLage::RegisterWerte();
    Datensatz_Traglattung& latten = *m_pLatten;
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_KEILBOHLE_BREITE, &latten.Keilbohlenbreite},
        {IDV_KEILBOHLE_STAERKE_UNTEN, &latten.Keilbohlenstaerke_unten},
        {IDV_KEILBOHLE_STAERKE_OBEN, &latten.Keilbohlenstaerke_oben},
        {IDV_LATTEN_BREITE, &latten.Breite},
        {IDV_LATTEN_STAERKE, &latten.Staerke},
        {IDV_LATTEN_ANPASSUNG_GAUPEN, &latten.AnpassungsmassGaupen},
        {IDV_FIRSTZIEGEL_LAENGE, &m_pEindeckung->FirstziegelLaenge},
    };
    AddWerte(werte);
}

void PFDataLage::ZeigeLagenDialog(UINT nTitel, UINT nCBID)
{
    // The mark is shared by all dialogs, so one left by an earlier dialog would silence the first
    // warning about the other spacing in this one.
    VergissWarnung();
    CreateMapper(1, nTitel);
    AddPage(0, IDS_LATTUNG_SEITE_LATTEN, IDD_STANDARD_PAGE);
    AddBeschriftet(*this, kLattenSeite, 0);
    UpdatePage(0);
    AddPage(1, IDS_LATTUNG_SEITE_PFANNEN, IDD_STANDARD_PAGE);
    AddBeschriftet(*this, kPfannenSeite, 1);
    UpdatePage(1);
    ShowDialog(0, nCBID, nullptr);
}

void PFDataLage::ZeigeDialog()
{
    // Callback number 0 is the one on which PFDataLage::EndData acts; other numbers make it return
    // at once.
    ZeigeLagenDialog(IDS_LATTUNG_EINZELEINGABE, 0);
}

void PFDataGlobal::ZeigeDialog()
{
    ZeigeLagenDialog(IDS_LATTUNG_GESAMTEINGABE, 1);
}

// The warning mark need not be cleared here: the items of this page are checked by
// PFDataGlobal::CheckWert without touching it.
void PFDataGlobal::ZeigeAllgemeineDaten()
{
    CreateMapper(0, IDS_LATTUNG_ALLGEMEIN);
    AddPage(0, IDS_LATTUNG_ALLGEMEIN, IDD_STANDARD_PAGE);
    AddBeschriftet(*this, kAllgemeineSeite, 0);
    UpdatePage(0);
    ShowDialog(0, 2, nullptr);
}

int PFDataLage::OnUpdateDataItem(UINT nValueId, int /*nArgument*/)
{
    return CheckWert(nValueId);
}

int PFDataLage::CheckWert(UINT nItem)
{
    // Items outside the list, such as the division kind and the half tile width, are accepted
    // unchecked and leave the warning mark as it is.
    if (!Enthaelt(kLaengenPruefung, nItem))
        return 0;
    if (nItem == IDV_LATTEN_TEILUNGSABSTAND || nItem == IDV_LATTEN_TEILUNGSABSTAND_MIN)
    {
        // A pair entered the wrong way round warns once; the other of the two is then taken
        // silently, so that the user can mend the pair from either side.
        const Datensatz_Traglattung& latten = *m_pLatten;
        // Take a spacing of 30 and a minimum of 34. Editing the spacing warns, sets the mark to it
        // and returns -1. Editing the minimum next skips this comparison, because the mark names
        // the other item, and only the sign is tested. Editing the spacing again compares, and
        // warns, once more. Equal values pass.
        if ((s_nLetzteWarnung == 0 || s_nLetzteWarnung == nItem) &&
            latten.Teilungsabstand.m_Value < latten.TeilungsAbstand_min.m_Value)
        {
            CDialogUmgebung::Get().ShowTaskWarning(LoadLanguageString(IDS_LATTUNG_ABSTAND_MIN_GROESSER),
                                                   LoadLanguageString(IDS_LATTUNG_TITEL));
            s_nLetzteWarnung = nItem;
            return -1;
        }
    }
    else
        s_nLetzteWarnung = 0;
    return IstNegativ(*this, nItem) ? -1 : 0;
}

int PFDataGlobal::CheckWert(UINT nItem)
{
    // The general items are handled here; the rest, including the spacing pair with its warning,
    // stay with the base class.
    if (!Enthaelt(kAllgemeineSeite, nItem))
        return PFDataLage::CheckWert(nItem);
    return IstNegativ(*this, nItem) ? -1 : 0;
}
