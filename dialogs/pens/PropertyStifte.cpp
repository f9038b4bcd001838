/*
 * Edits pens on a copy and hands them over when the page is left. The constructor copies the
 * application's table into m_Kopie and the four highlight colours into m_Farben; OnNeu, OnFarbe
 * and OnStandard change only these two and then call ZeigeStifte. OnKillActive writes the copy and
 * after it the colours into the table, then runs the callback. Two static tables tie pen numbers
 * to control IDs, so a handler finds its pen by the ID of the button pressed.
 */
#include "dialogs/pens/PropertyStifte.h"

#include "dialogs/pens/StiftMuster.h"
#include "dialogs/pens/StiftNeuDlg.h"
#include "platform/ui/ColorDialog.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <algorithm>
#include <iterator>

// The pen numbers have gaps (4, 17 to 33 and 58 to 61 have no row), so a row's index is not its
// pen number: index 4 holds pen 5. The code goes by nStift and nKnopf, not by position, so an
// order such as 57, 56, 55 has no effect on it. A new row needs kZeilen raised with it; were
// kZeilen larger than the list, the rest would be zeroed rows that point at pen 0.
const CPropertyStifte::SZeile CPropertyStifte::kZeilenTabelle[kZeilen] = {
    {0, IDC_STIFTE_PEN_0, IDC_STIFTE_MUSTER_0, IDC_STIFTE_DRUCKBREITE_0},
    {1, IDC_STIFTE_PEN_1, IDC_STIFTE_MUSTER_1, IDC_STIFTE_DRUCKBREITE_1},
    {2, IDC_STIFTE_PEN_2, IDC_STIFTE_MUSTER_2, IDC_STIFTE_DRUCKBREITE_2},
    {3, IDC_STIFTE_PEN_3, IDC_STIFTE_MUSTER_3, IDC_STIFTE_DRUCKBREITE_3},
    {5, IDC_STIFTE_PEN_5, IDC_STIFTE_MUSTER_5, IDC_STIFTE_DRUCKBREITE_5},
    {6, IDC_STIFTE_PEN_6, IDC_STIFTE_MUSTER_6, IDC_STIFTE_DRUCKBREITE_6},
    {7, IDC_STIFTE_PEN_7, IDC_STIFTE_MUSTER_7, IDC_STIFTE_DRUCKBREITE_7},
    {8, IDC_STIFTE_PEN_8, IDC_STIFTE_MUSTER_8, IDC_STIFTE_DRUCKBREITE_8},
    {9, IDC_STIFTE_PEN_9, IDC_STIFTE_MUSTER_9, IDC_STIFTE_DRUCKBREITE_9},
    {10, IDC_STIFTE_PEN_10, IDC_STIFTE_MUSTER_10, IDC_STIFTE_DRUCKBREITE_10},
    {11, IDC_STIFTE_PEN_11, IDC_STIFTE_MUSTER_11, IDC_STIFTE_DRUCKBREITE_11},
    {12, IDC_STIFTE_PEN_12, IDC_STIFTE_MUSTER_12, IDC_STIFTE_DRUCKBREITE_12},
    {13, IDC_STIFTE_PEN_13, IDC_STIFTE_MUSTER_13, IDC_STIFTE_DRUCKBREITE_13},
    {14, IDC_STIFTE_PEN_14, IDC_STIFTE_MUSTER_14, IDC_STIFTE_DRUCKBREITE_14},
    {15, IDC_STIFTE_PEN_15, IDC_STIFTE_MUSTER_15, IDC_STIFTE_DRUCKBREITE_15},
    {16, IDC_STIFTE_PEN_16, IDC_STIFTE_MUSTER_16, IDC_STIFTE_DRUCKBREITE_16},
    {34, IDC_STIFTE_PEN_34, IDC_STIFTE_MUSTER_34, IDC_STIFTE_DRUCKBREITE_34},
    {35, IDC_STIFTE_PEN_35, IDC_STIFTE_MUSTER_35, IDC_STIFTE_DRUCKBREITE_35},
    {36, IDC_STIFTE_PEN_36, IDC_STIFTE_MUSTER_36, IDC_STIFTE_DRUCKBREITE_36},
    {37, IDC_STIFTE_PEN_37, IDC_STIFTE_MUSTER_37, IDC_STIFTE_DRUCKBREITE_37},
    {38, IDC_STIFTE_PEN_38, IDC_STIFTE_MUSTER_38, IDC_STIFTE_DRUCKBREITE_38},
    {39, IDC_STIFTE_PEN_39, IDC_STIFTE_MUSTER_39, IDC_STIFTE_DRUCKBREITE_39},
    {40, IDC_STIFTE_PEN_40, IDC_STIFTE_MUSTER_40, IDC_STIFTE_DRUCKBREITE_40},
    {41, IDC_STIFTE_PEN_41, IDC_STIFTE_MUSTER_41, IDC_STIFTE_DRUCKBREITE_41},
    {42, IDC_STIFTE_PEN_42, IDC_STIFTE_MUSTER_42, IDC_STIFTE_DRUCKBREITE_42},
    {43, IDC_STIFTE_PEN_43, IDC_STIFTE_MUSTER_43, IDC_STIFTE_DRUCKBREITE_43},
    {44, IDC_STIFTE_PEN_44, IDC_STIFTE_MUSTER_44, IDC_STIFTE_DRUCKBREITE_44},
    {45, IDC_STIFTE_PEN_45, IDC_STIFTE_MUSTER_45, IDC_STIFTE_DRUCKBREITE_45},
    {46, IDC_STIFTE_PEN_46, IDC_STIFTE_MUSTER_46, IDC_STIFTE_DRUCKBREITE_46},
    {47, IDC_STIFTE_PEN_47, IDC_STIFTE_MUSTER_47, IDC_STIFTE_DRUCKBREITE_47},
    {48, IDC_STIFTE_PEN_48, IDC_STIFTE_MUSTER_48, IDC_STIFTE_DRUCKBREITE_48},
    {49, IDC_STIFTE_PEN_49, IDC_STIFTE_MUSTER_49, IDC_STIFTE_DRUCKBREITE_49},
    {50, IDC_STIFTE_PEN_50, IDC_STIFTE_MUSTER_50, IDC_STIFTE_DRUCKBREITE_50},
    {51, IDC_STIFTE_PEN_51, IDC_STIFTE_MUSTER_51, IDC_STIFTE_DRUCKBREITE_51},
    {52, IDC_STIFTE_PEN_52, IDC_STIFTE_MUSTER_52, IDC_STIFTE_DRUCKBREITE_52},
    {53, IDC_STIFTE_PEN_53, IDC_STIFTE_MUSTER_53, IDC_STIFTE_DRUCKBREITE_53},
    {54, IDC_STIFTE_PEN_54, IDC_STIFTE_MUSTER_54, IDC_STIFTE_DRUCKBREITE_54},
    {57, IDC_STIFTE_PEN_57, IDC_STIFTE_MUSTER_57, IDC_STIFTE_DRUCKBREITE_57},
    {56, IDC_STIFTE_PEN_56, IDC_STIFTE_MUSTER_56, IDC_STIFTE_DRUCKBREITE_56},
    {55, IDC_STIFTE_PEN_55, IDC_STIFTE_MUSTER_55, IDC_STIFTE_DRUCKBREITE_55},
    {62, IDC_STIFTE_PEN_62, IDC_STIFTE_MUSTER_62, IDC_STIFTE_DRUCKBREITE_62},
    {63, IDC_STIFTE_PEN_63, IDC_STIFTE_MUSTER_63, IDC_STIFTE_DRUCKBREITE_63},
    {64, IDC_STIFTE_PEN_64, IDC_STIFTE_MUSTER_64, IDC_STIFTE_DRUCKBREITE_64},
    {65, IDC_STIFTE_PEN_65, IDC_STIFTE_MUSTER_65, IDC_STIFTE_DRUCKBREITE_65},
    {66, IDC_STIFTE_PEN_66, IDC_STIFTE_MUSTER_66, IDC_STIFTE_DRUCKBREITE_66}};

// Pen 60 stands before 59 here, while m_Farben is ordered by pen number. Colours are therefore
// fetched by nStift and not by the index in this table.
const CPropertyStifte::SFarbe CPropertyStifte::kFarben[4] = {{58, IDC_STIFTE_MUSTER_58, IDC_STIFTE_FARBE_58},
                                                             {60, IDC_STIFTE_MUSTER_60, IDC_STIFTE_FARBE_60},
                                                             {59, IDC_STIFTE_MUSTER_59, IDC_STIFTE_FARBE_59},
                                                             {61, IDC_STIFTE_MUSTER_61, IDC_STIFTE_FARBE_61}};

namespace
{
// The pen at index 0 of m_Farben; pen 61 is at index 3.
constexpr int kErsterStift = 58;
// Returns a pointer into the static table, which stays valid, or null when no entry fits; the
// handlers then do nothing.
template <class T, std::size_t N, class Passt> const T* Finde(const T (&tabelle)[N], Passt passt)
{
    const T* pGefunden = std::find_if(std::begin(tabelle), std::end(tabelle), passt);
    return pGefunden == std::end(tabelle) ? nullptr : pGefunden;
}
} // namespace

// A range also catches any ID between its ends that belongs to no row; OnNeu finds no entry for it
// and returns.
BEGIN_MESSAGE_MAP(CPropertyStifte, CPropertyPage)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_0, IDC_STIFTE_PEN_16, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_34, IDC_STIFTE_PEN_53, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_54, IDC_STIFTE_PEN_64, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_65, IDC_STIFTE_PEN_65, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_66, IDC_STIFTE_PEN_66, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_FARBE_59, IDC_STIFTE_FARBE_60, &CPropertyStifte::OnFarbe)
ON_BN_CLICKED(IDC_STIFTE_STANDARD, &CPropertyStifte::OnStandard)
END_MESSAGE_MAP()

CPropertyStifte::CPropertyStifte(CStiftTabelle& tabelle, std::function<void()> nachUebernahme)
    : CPropertyPage(IDD, IDS_STIFTE_TITEL), m_Tabelle(tabelle), m_NachUebernahme(std::move(nachUebernahme)),
      m_Kopie(tabelle), m_BlattFarbe(tabelle.GetBlattFarbe())
{
    for (int i = 0; i < 4; ++i)
        m_Farben[i] = tabelle.GetStiftDaten(kErsterStift + i).Farbe;
}

// nStift must lie from 58 to 61, as it is turned straight into an index: pen 60 gives 60 - 58 = 2.
COLORREF& CPropertyStifte::Farbe(int nStift)
{
    return m_Farben[nStift - kErsterStift];
}

COLORREF CPropertyStifte::GetFarbe(int nStift) const
{
    return m_Farben[nStift - kErsterStift];
}

CString CPropertyStifte::DruckbreitenText(int nKlasse)
{
    // The class is the index, so the order of the texts matters: class 2 gives "0,25", while -1
    // and 7 give an empty text.
    static const char* const kTexte[] = {"0,13", "0,18", "0,25", "0,35", "0,50", "0,70", "1,00"};
    return nKlasse >= 0 && nKlasse < static_cast<int>(std::size(kTexte)) ? kTexte[nKlasse] : "";
}

BOOL CPropertyStifte::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The names are set once here; ZeigeStifte refreshes only samples, widths and colours.
    for (const SZeile& zeile : kZeilenTabelle)
        SetDlgItemText(zeile.nKnopf, m_Tabelle.GetStiftDaten(zeile.nStift).Bezeichnung);
    ZeigeStifte();
    return TRUE;
}

void CPropertyStifte::ZeigeStifte()
{
    for (const SZeile& zeile : kZeilenTabelle)
    {
        const StiftDaten& stift = m_Kopie.GetStiftDaten(zeile.nStift);
        ZeichneStiftMuster(this, zeile.nMuster, stift);
        SetDlgItemText(zeile.nDruckbreite, DruckbreitenText(stift.Druckstiftbreite));
    }
    // The highlight colours come from m_Farben, since a colour chosen in OnFarbe is not in
    // m_Kopie.
    for (const SFarbe& farbe : kFarben)
        FuelleFeld(this, farbe.nMuster, GetFarbe(farbe.nStift), 0);
}

void CPropertyStifte::OnNeu(UINT nId)
{
    const SZeile* pZeile = Finde(kZeilenTabelle, [&](const SZeile& z) { return z.nKnopf == static_cast<int>(nId); });
    if (!pZeile)
        return;
    // The dialog writes into this local pen on OK, and only then does it go into m_Kopie; after
    // Cancel both the page and its copy are as before.
    StiftDaten kopie = m_Kopie.GetStiftDaten(pZeile->nStift);
    CStiftNeuDlg dialog(&kopie, this);
    if (dialog.DoModal() != IDOK)
        return;
    m_Kopie.SetStiftDaten(pZeile->nStift, kopie);
    ZeigeStifte();
}

void CPropertyStifte::OnFarbe(UINT nId)
{
    const SFarbe* pFarbe = Finde(kFarben, [&](const SFarbe& f) { return f.nKnopf == static_cast<int>(nId); });
    if (!pFarbe)
        return;
    CColorDialog dialog(GetFarbe(pFarbe->nStift), 0, this);
    if (dialog.DoModal() != IDOK)
        return;
    // Changes m_Farben alone; pen 58 to 61 in m_Kopie keeps its earlier colour, which is why
    // OnKillActive has to write the colours separately.
    Farbe(pFarbe->nStift) = dialog.GetColor();
    ZeigeStifte();
}

void CPropertyStifte::OnStandard()
{
    // Resets the page's copy only; the application's table keeps its pens until OnKillActive. The
    // colours must be fetched after this call, or m_Farben would keep the edited ones and bring
    // them back on leaving the page.
    m_Kopie.LoadStifte(false, {});
    // The highlight colours are those of the standard pens of their numbers: their names come from
    // the language library and differ between languages.
    for (const SFarbe& farbe : kFarben)
        Farbe(farbe.nStift) = m_Kopie.GetStiftDaten(farbe.nStift).Farbe;
    ZeigeStifte();
}

// MFC calls this when another page is chosen as well as on OK, so the edits reach the
// application's table in both cases. When the base class refuses, nothing is written and the page
// stays active.
BOOL CPropertyStifte::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // Copies the whole table by pen number, including pens without a row such as 4, because
    // OnStandard may have changed those too.
    for (int nStift = 0; nStift < CStiftTabelle::kCount; ++nStift)
        m_Tabelle.SetStiftDaten(nStift, m_Kopie.GetStiftDaten(nStift));
    // Must follow the loop above: that one writes pens 58 to 61 with the colours in m_Kopie, and
    // this one puts the chosen colours over them.
    for (const SFarbe& farbe : kFarben)
        m_Tabelle.GetStiftDaten(farbe.nStift).Farbe = GetFarbe(farbe.nStift);
    m_Tabelle.SetBlattFarbe(m_BlattFarbe);
    // Runs last, so that the callback finds the pens, highlight colours and sheet colour complete.
    // The test allows an empty function, whose call would throw.
    if (m_NachUebernahme)
        m_NachUebernahme();
    return TRUE;
}
