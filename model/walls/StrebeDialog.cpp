// The bay brace's dialog: its two pages, the layout by type and direction, the two-of-three rule
// and what the strut sheet completes before it shows the dialog.
#include "model/walls/Strebe.h"

#include "model/walls/FachwerkBlattAuswahl.h"
#include "model/walls/GefachVorschau.h"
#include "sprache/common/ids/BraceIds.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/DialogIds.h"
#include "sprache/common/ids/MemberIds.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "values/target/DialogMapper5.h"

namespace
{
constexpr UINT kSeite0[] = {
    IDS_QUERSCHNITT_DATENSATZ, IDV_STREBE_TYP,       IDV_STREBE_RICHTUNG, IDV_STREBE_STAERKE,
    IDV_STREBE_BREITE,         IDV_STREBE_ZUSATZTYP, IDV_OBHOLZ};
// Both the distance and the height of each end are on the page; StrebenDialogAnpassen enables the
// one that counts and disables the other.
constexpr UINT kSeite1[] = {IDV_STREBE_NEIGUNG, IDV_STREBE_ABSTAND_A, IDV_STREBE_HOEHE_A,
                            IDV_STREBE_ABSTAND_B, IDV_STREBE_HOEHE_B};

// The end items' long and short texts, rising and falling.
struct SEndLabel
{
    // The entries below are filled by position, so the order is fixed: rising long, rising short,
    // falling long, falling short.
    UINT nWert;
    UINT nSteigend, nSteigendKurz, nFallend, nFallendKurz;
};
// One item serves both directions and changes only its text, since end A is the lower end of a
// rising brace and the upper end of a falling one.
constexpr SEndLabel kEndLabels[] = {
    {IDV_STREBE_ABSTAND_A, IDS_STREBE_ABSTAND_LU, IDS_STREBE_ABSTAND_LU_KURZ, IDS_STREBE_ABSTAND_LO,
     IDS_STREBE_ABSTAND_LO_KURZ},
    {IDV_STREBE_HOEHE_A, IDS_STREBE_HOEHE_LU, IDS_STREBE_HOEHE_LU_KURZ, IDS_STREBE_HOEHE_LO,
     IDS_STREBE_HOEHE_LO_KURZ},
    {IDV_STREBE_ABSTAND_B, IDS_STREBE_ABSTAND_RO, IDS_STREBE_ABSTAND_RO_KURZ, IDS_STREBE_ABSTAND_RU,
     IDS_STREBE_ABSTAND_RU_KURZ},
    {IDV_STREBE_HOEHE_B, IDS_STREBE_HOEHE_RO, IDS_STREBE_HOEHE_RO_KURZ, IDS_STREBE_HOEHE_RU,
     IDS_STREBE_HOEHE_RU_KURZ},
};

BOOL Gesetzt(const CBasisWert& wert)
{
    // True for a value that is merely set as well as for an entered one; Gegeben accepts only the
    // entered.
    return !wert.IsUnset();
}

BOOL Gegeben(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

void Geben(CBasisWert& wert)
{
    // Changes the status alone; the number stays as it is.
    wert.m_Status = CBasisWert::kEntered;
}
} // namespace

void CStrebe::ZeigeDialog(UINT nCBID)
{
    CreateMapper(1, IDS_KIND_STRUT);
    // An existing value map is kept, so opening the dialog again does not build a second one.
    if (!GetValueMap())
        CreateValueMap();
    AddPage(0, IDS_KIND_STRUT, IDD_STANDARD_PAGE);
    for (UINT nWert : kSeite0)
        AddEingabe(nWert, 0);
    AddPage(1, IDS_KIND_STRUT, IDD_STANDARD_PAGE);
    for (UINT nWert : kSeite1)
        AddEingabe(nWert, 1);
    UpdatePage(0);
    UpdatePage(1);
    // Each value's text has the value's id.
    for (UINT nWert : kSeite0)
        SetItemLabel(nWert, 0, nWert);
    SetItemLabel(IDV_STREBE_NEIGUNG, 1, IDV_STREBE_NEIGUNG);
    // The labels and the end page before the dialog is built, the items enabled on the shown one.
    StrebenDialogAnpassen();
    ShowDialog(FALSE, nCBID, nullptr);
    StrebenDialogAnpassen();
}

void CStrebe::StrebenDialogAnpassen()
{
    // There may be no dialog: the labels and pages are then skipped, but type 0 still unsets the
    // end values.
    CDialogMapper5* pMapper = GetMapper();
    if (pMapper != nullptr)
    {
        const BOOL bSteigend = IstSteigend();
        for (const SEndLabel& label : kEndLabels)
            SetItemLabel(label.nWert, 1, bSteigend ? label.nSteigend : label.nFallend,
                         bSteigend ? label.nSteigendKurz : label.nFallendKurz);
    }
    if (m_StrebenTyp.m_Value == 0)
    {
        // A corner-to-corner brace has no end values, so both the active and the inactive ones are
        // unset, and stale numbers cannot count as given after a later change of type.
        for (Double* pWert : {&m_AbstandA, &m_HoeheA, &m_AbstandB, &m_HoeheB})
            pWert->m_Status = CBasisWert::kUnset;
        if (pMapper != nullptr)
            DisablePage(1);
        return;
    }
    if (pMapper == nullptr)
        return;
    EnablePage(1);
    pMapper->EnableItem(IDV_STREBE_NEIGUNG, 1);
    // For type 4 rising, distance A and height B are enabled while height A and distance B are
    // disabled.
    const std::pair<UINT, UINT> aktivUndAnderer[] = {
        {IstAbstandA() ? IDV_STREBE_ABSTAND_A : IDV_STREBE_HOEHE_A,
         IstAbstandA() ? IDV_STREBE_HOEHE_A : IDV_STREBE_ABSTAND_A},
        {IstAbstandB() ? IDV_STREBE_ABSTAND_B : IDV_STREBE_HOEHE_B,
         IstAbstandB() ? IDV_STREBE_HOEHE_B : IDV_STREBE_ABSTAND_B},
    };
    for (const auto& [nAktiv, nAnderer] : aktivUndAnderer)
    {
        pMapper->EnableItem(nAktiv, 1);
        pMapper->DisableItem(nAnderer, 1);
    }
}

void CStrebe::PruefeVorgaben()
{
    Winkel& neigung = GetWinkel2Eingabe();
    // A given end A ends the check, even when nothing else is given. Otherwise a missing
    // inclination makes both ends given, an inclination alone adds end A, and an inclination with
    // end B is left as it is.
    if (Gegeben(AktiverWertA()))
        return;
    if (!Gegeben(neigung))
    {
        Geben(AktiverWertA());
        Geben(AktiverWertB());
    }
    else if (!Gegeben(AktiverWertB()))
        Geben(AktiverWertA());
}

bool CStrebe::OnUpdateDataItemEx(UINT nValueId, int /*nContext1*/, int /*nContext2*/, int& nResult)
{
    nResult = 1;
    // The references are the active values for the type and direction at this moment, so the rule
    // below never looks at the inactive distance or height.
    Double& a = AktiverWertA();
    Double& b = AktiverWertB();
    Winkel& neigung = GetWinkel2Eingabe();
    // Two of the three set make both given.
    const auto geben = [this](CBasisWert& erster, CBasisWert& zweiter)
    {
        Geben(erster);
        Geben(zweiter);
        Refresh();
    };
    // Acts only when exactly one of the three is unset; the other two become given, whether they
    // were entered or just set. With two or more unset nothing changes.
    if (!Gesetzt(a) && Gesetzt(b) && Gesetzt(neigung))
        geben(b, neigung);
    else if (Gesetzt(a) && !Gesetzt(b) && Gesetzt(neigung))
        geben(a, neigung);
    else if (Gesetzt(a) && Gesetzt(b) && !Gesetzt(neigung))
        geben(a, b);
    // With all three given the one edited pushes the next one out.
    if (Gegeben(a) && Gegeben(b) && Gegeben(neigung))
    {
        // The displaced value keeps its number but no longer counts as given. With the inclination
        // and end A given, entering end B makes three, and the inclination steps back; editing A
        // displaces B, and editing the inclination displaces A. Any other item leaves the three as
        // they are.
        if (nValueId == IDV_STREBE_NEIGUNG)
            a.m_Status = CBasisWert::kSet;
        else if (nValueId == IDV_STREBE_ABSTAND_A || nValueId == IDV_STREBE_HOEHE_A)
            b.m_Status = CBasisWert::kSet;
        else if (nValueId == IDV_STREBE_ABSTAND_B || nValueId == IDV_STREBE_HOEHE_B)
            neigung.m_Status = CBasisWert::kSet;
    }
    // Runs after the rule above, since a change to type 0 unsets the end values and other changes
    // may switch which of them are active.
    if (nValueId == IDV_STREBE_TYP || nValueId == IDV_STREBE_RICHTUNG)
        StrebenDialogAnpassen();
    const CStrebenBlattAuswahl& blatt = CStrebenBlattAuswahl::Get();
    if (CGefachPosition* pPosition = blatt.IstOffen() ? blatt.GetErsteGefachPosition() : nullptr)
    {
        // Lays the brace before the preview, which draws from the resulting reference point and
        // inclination. With the sheet closed or no bay position selected, neither happens.
        BerechneLage(*pPosition);
        if (CZeichenBereich* pBereich = blatt.GetAktiverBereich();
            pBereich && nValueId == IDV_STREBE_RICHTUNG)
            StrebeVorschauPosition(*pPosition, *pBereich);
    }
    return true;
}
