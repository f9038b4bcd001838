// The user-defined timber's dialog: its values, its three pages, what a change tells the
// free-timber sheet (or the connecting-timber editor that owns the timber) and its OK.
#include "model/positions/FreiesHolz.h"
#include "model/positions/FreiesHolzBlattAuswahl.h"

#include "geometry/Punkt.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/OpeningIds.h"

#include <algorithm>

namespace
{
constexpr int kSeiteQuerschnitt = 0;
constexpr int kSeiteLage = 1;
constexpr int kSeiteEbene = 2;

constexpr UINT kSeiteLageWerte[] = {IDV_FREIESHOLZ_LAENGE,  IDV_FREIESHOLZ_WINKEL1, IDV_FREIESHOLZ_WINKEL2,
                                    IDV_FREIESHOLZ_WINKEL3, IDV_FREIESHOLZ_PUNKT_X, IDV_FREIESHOLZ_PUNKT_Y,
                                    IDV_FREIESHOLZ_PUNKT_Z};
// The length stands in this list and in the one above, so it is added and labelled on both pages
// from the same registered value.
constexpr UINT kSeiteEbeneWerte[] = {IDV_FREIESHOLZ_ANFANG_X,        IDV_FREIESHOLZ_ANFANG_Y,
                                     IDV_FREIESHOLZ_ENDE_X,          IDV_FREIESHOLZ_ENDE_Y,
                                     IDV_FREIESHOLZ_WINKEL_IN_EBENE, IDV_FREIESHOLZ_LAENGE};
// The plane coordinates, from which both points follow.
constexpr UINT kEbenenKoordinaten[] = {IDV_FREIESHOLZ_ANFANG_X, IDV_FREIESHOLZ_ANFANG_Y,
                                       IDV_FREIESHOLZ_ENDE_X, IDV_FREIESHOLZ_ENDE_Y};

bool Unter(UINT nWert, const auto& werte)
{
    return std::find(std::begin(werte), std::end(werte), nWert) != std::end(werte);
}
} // namespace

// The entries are addresses of the timber's own fields and of its present cross-section, not
// copies, so the registered width and thickness belong to the cross-section in place at this
// moment.
void CFreiesHolz::RegisterWerte()
{
    CHolzMuster::RegisterWerte();
    // Raises the null-pointer error when the cross-section or its record is missing, so both have
    // to be set before the value map is first made.
    RegisterQuerschnittsDatensatz();
    const std::pair<UINT, CBasisWert*> werte[] = {
        {IDV_FREIESHOLZ_BREITE, &GetBreite()->m_Wert},
        {IDV_FREIESHOLZ_STAERKE, &GetStaerke()->m_Wert},
        {IDV_OBHOLZ, &m_ObholzWert},
        {IDV_FREIESHOLZ_LAENGE, &m_Laenge},
        {IDV_FREIESHOLZ_WINKEL1, &GetWinkel1Eingabe()},
        {IDV_FREIESHOLZ_WINKEL2, &GetWinkel2Eingabe()},
        {IDV_FREIESHOLZ_WINKEL3, &GetWinkel3Eingabe()},
        {IDV_FREIESHOLZ_PUNKT_X, &m_PunktX},
        {IDV_FREIESHOLZ_PUNKT_Y, &m_PunktY},
        {IDV_FREIESHOLZ_PUNKT_Z, &m_PunktZ},
        {IDV_FREIESHOLZ_ANFANG_X, &m_AnfangX},
        {IDV_FREIESHOLZ_ANFANG_Y, &m_AnfangY},
        {IDV_FREIESHOLZ_ENDE_X, &m_EndeX},
        {IDV_FREIESHOLZ_ENDE_Y, &m_EndeY},
        {IDV_FREIESHOLZ_WINKEL_IN_EBENE, &m_WinkelInEbene},
        {IDV_WECHSEL_HOLZINDEX, &m_ZusatzTyp},
    };
    AddWerte(werte);
}

void CFreiesHolz::ZeigeDialog(UINT nCBID, bool bBearbeiten)
{
    CreateMapper(kSeiteEbene, IDS_KIND_USER);
    if (!GetValueMap())
        CreateValueMap();
    // A nonzero m_InEbene adds the distance from the plane as an entry and leaves the plane page
    // usable; at zero a new timber has only the cross-section page enabled, since both others are
    // disabled below.
    const bool bInEbene = m_InEbene.m_Value != 0;
    AddPage(kSeiteQuerschnitt, IDS_KIND_USER, IDD_STANDARD_PAGE);
    AddEingabe(IDS_QUERSCHNITT_DATENSATZ, kSeiteQuerschnitt);
    AddEingabe(IDV_FREIESHOLZ_BREITE, kSeiteQuerschnitt);
    AddEingabe(IDV_FREIESHOLZ_STAERKE, kSeiteQuerschnitt);
    if (bInEbene)
        AddEingabe(IDV_OBHOLZ, kSeiteQuerschnitt);
    AddPage(kSeiteLage, IDS_FREIESHOLZ_SEITE_LAGE, IDD_STANDARD_PAGE);
    for (UINT nWert : kSeiteLageWerte)
        AddEingabe(nWert, kSeiteLage);
    AddPage(kSeiteEbene, IDS_FREIESHOLZ_SEITE_EBENE, IDD_STANDARD_PAGE);
    for (UINT nWert : kSeiteEbeneWerte)
        AddEingabe(nWert, kSeiteEbene);
    for (int nSeite : {kSeiteQuerschnitt, kSeiteLage, kSeiteEbene})
        UpdatePage(nSeite);
    for (UINT nWert : {IDS_QUERSCHNITT_DATENSATZ, IDV_FREIESHOLZ_BREITE, IDV_FREIESHOLZ_STAERKE, IDV_OBHOLZ})
        SetItemLabel(nWert, kSeiteQuerschnitt, nWert);
    for (UINT nWert : kSeiteLageWerte)
        SetItemLabel(nWert, kSeiteLage, nWert);
    for (UINT nWert : kSeiteEbeneWerte)
        SetItemLabel(nWert, kSeiteEbene, nWert);
    // A new timber is placed by its points; its length, angles and point follow from them.
    if (!bBearbeiten)
        DisablePage(kSeiteLage);
    if (!bInEbene)
        DisablePage(kSeiteEbene);
    ShowDialog(FALSE, nCBID, nullptr);
    // Items are disabled on the shown dialog: a record that fixes the sizes keeps them.
    if (GetQuerschnittFlag() == 0)
    {
        DisableItem(IDV_FREIESHOLZ_BREITE, kSeiteQuerschnitt);
        DisableItem(IDV_FREIESHOLZ_STAERKE, kSeiteQuerschnitt);
    }
}

// Sorts the changed value by what depends on it: sizes are only remembered, plane values move the
// two points, and anything else makes the sheet take the whole timber; then the sheet rebuilds.
bool CFreiesHolz::OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult)
{
    // An editor as root object takes the change completely, so none of the sheet calls below run
    // for its timber.
    if (auto* pEditor = dynamic_cast<CVerbindungsholzEditor*>(GetRootObjekt()))
        return pEditor->OnUpdateDataItemEx(nValueId, nContext1, nContext2, nResult);
    CFreiesHolzBlattAuswahl& blatt = CFreiesHolzBlattAuswahl::Get();
    if (nValueId == IDV_FREIESHOLZ_BREITE || nValueId == IDV_FREIESHOLZ_STAERKE || nValueId == IDV_OBHOLZ)
        blatt.MerkeMasse(GetBreiteMass(), GetStaerkeMass(), GetObholzWert());
    else if (Unter(nValueId, kEbenenKoordinaten) || nValueId == IDV_FREIESHOLZ_WINKEL_IN_EBENE)
    {
        // EndeAusLaengeUndWinkel handles the angle, PunkteAusEbenenWerten the four coordinates.
        // The length is on the plane page too but is in neither test, so it goes through
        // Uebernimm.
        if (nValueId == IDV_FREIESHOLZ_WINKEL_IN_EBENE)
            EndeAusLaengeUndWinkel();
        else
            PunkteAusEbenenWerten();
        blatt.SetzePunkte(m_Anfangspunkt, m_Endpunkt);
    }
    else
    {
        AktualisiereEbenenWerte();
        blatt.Uebernimm(*this);
    }
    blatt.BaueNeu();
    // Repeated because the rebuild works from the sheet's values, which may leave the timber
    // different from what was entered.
    AktualisiereEbenenWerte();
    nResult = 1;
    return true;
}

// Repeats the take-over and rebuild of a general change and confirms the timber last, so that
// Bestaetigt gets it in its rebuilt state. With the plain selection the three sheet calls do
// nothing; 0 is returned either way.
int CFreiesHolz::EndData(UINT /*nCBID*/, void* /*uData*/)
{
    CFreiesHolzBlattAuswahl& blatt = CFreiesHolzBlattAuswahl::Get();
    AktualisiereEbenenWerte();
    blatt.Uebernimm(*this);
    blatt.BaueNeu();
    AktualisiereEbenenWerte();
    blatt.Bestaetigt(*this);
    return 0;
}
