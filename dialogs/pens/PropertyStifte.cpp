#include "dialogs/pens/PropertyStifte.h"

#include "dialogs/pens/StiftMuster.h"
#include "dialogs/pens/StiftNeuDlg.h"
#include "platform/ui/ColorDialog.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <algorithm>
#include <iterator>

const CPropertyStifte::SZeile CPropertyStifte::kZeilenTabelle[kZeilen] = {
    {0, 1030, 1070, 1640},
    {1, 1031, 1071, 1641},
    {2, 1032, 1072, 1642},
    {3, 1033, 1073, 1643},
    {5, 1034, 1074, 1644},
    {6, 1035, 1075, 1645},
    {7, 1036, 1076, 1646},
    {8, 1037, 1077, 1647},
    {9, 1038, 1078, 1648},
    {10, 1039, 1079, 1649},
    {11, 1040, 1080, 1650},
    {12, 1041, 1081, 1651},
    {13, 1042, 1082, 1652},
    {14, 1043, 1083, 1653},
    {15, 1044, 1084, 1654},
    {16, 1045, 1085, 1655},
    {34, 1050, 1090, 1656},
    {35, 1051, 1091, 1657},
    {36, 1052, 1092, 1658},
    {37, 1053, 1093, 1659},
    {38, 1054, 1094, 1660},
    {39, 1055, 1095, 1661},
    {40, 1056, 1096, 1662},
    {41, 1057, 1097, 1663},
    {42, 1058, 1098, 1664},
    {43, 1059, 1099, 1665},
    {44, 1060, 1100, 1666},
    {45, 1061, 1101, 1667},
    {46, 1062, 1102, 1668},
    {47, 1063, 1103, 1669},
    {48, 1064, 1104, 1670},
    {49, 1065, 1105, 1671},
    {50, 1066, 1106, 1672},
    {51, 1067, 1114, 1673},
    {52, 1068, 1115, 1674},
    {53, 1069, 1116, 1675},
    {54, 1107, 1117, 1676},
    {57, 1108, 1118, 1677},
    {56, 1109, 1119, 1678},
    {55, 1110, 1120, 1679},
    {62, 1111, 1121, 1680},
    {63, 1112, 1122, 1681},
    {64, 1113, 1123, 1682},
    {65, 1124, 1125, 1683},
    {66, 1126, 1127, 1684}};

const CPropertyStifte::SFarbe CPropertyStifte::kFarben[4] = {
    {58, 1088, 1048}, {60, 1089, 1049}, {59, 1086, 1046}, {61, 1087, 1047}};

namespace
{
constexpr int kErsterStift = 58;
template <class T, std::size_t N, class Passt> const T* Finde(const T (&tabelle)[N], Passt passt)
{
    const T* pGefunden = std::find_if(std::begin(tabelle), std::end(tabelle), passt);
    return pGefunden == std::end(tabelle) ? nullptr : pGefunden;
}
} // namespace

BEGIN_MESSAGE_MAP(CPropertyStifte, CPropertyPage)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_0, IDC_STIFTE_PEN_16, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_34, IDC_STIFTE_PEN_53, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_54, IDC_STIFTE_PEN_64, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_65, IDC_STIFTE_PEN_65, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_PEN_66, IDC_STIFTE_PEN_66, &CPropertyStifte::OnNeu)
ON_COMMAND_RANGE(IDC_STIFTE_FARBE_FIRST, IDC_STIFTE_FARBE_LAST, &CPropertyStifte::OnFarbe)
ON_BN_CLICKED(IDC_STIFTE_STANDARD, &CPropertyStifte::OnStandard)
END_MESSAGE_MAP()

CPropertyStifte::CPropertyStifte(CStiftTabelle& tabelle, std::function<void()> nachUebernahme)
    : CPropertyPage(IDD, IDS_STIFTE_TITEL), m_Tabelle(tabelle), m_NachUebernahme(std::move(nachUebernahme)),
      m_Kopie(tabelle), m_BlattFarbe(tabelle.GetBlattFarbe())
{
    for (int i = 0; i < 4; ++i)
        m_Farben[i] = tabelle.GetStiftDaten(kErsterStift + i).Farbe;
}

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
    static const char* const kTexte[] = {"0,13", "0,18", "0,25", "0,35", "0,50", "0,70", "1,00"};
    return nKlasse >= 0 && nKlasse < static_cast<int>(std::size(kTexte)) ? kTexte[nKlasse] : "";
}

BOOL CPropertyStifte::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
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
    for (const SFarbe& farbe : kFarben)
        FuelleFeld(this, farbe.nMuster, GetFarbe(farbe.nStift), 0);
}

void CPropertyStifte::OnNeu(UINT nId)
{
    const SZeile* pZeile = Finde(kZeilenTabelle, [&](const SZeile& z) { return z.nKnopf == static_cast<int>(nId); });
    if (!pZeile)
        return;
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
    Farbe(pFarbe->nStift) = dialog.GetColor();
    ZeigeStifte();
}

void CPropertyStifte::OnStandard()
{
    m_Kopie.LoadStifte(false, {});
    // The highlight colours are those of the standard pens of their numbers: their names come from
    // the language library and differ between languages.
    for (const SFarbe& farbe : kFarben)
        Farbe(farbe.nStift) = m_Kopie.GetStiftDaten(farbe.nStift).Farbe;
    ZeigeStifte();
}

BOOL CPropertyStifte::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    for (int nStift = 0; nStift < CStiftTabelle::kCount; ++nStift)
        m_Tabelle.SetStiftDaten(nStift, m_Kopie.GetStiftDaten(nStift));
    for (const SFarbe& farbe : kFarben)
        m_Tabelle.GetStiftDaten(farbe.nStift).Farbe = GetFarbe(farbe.nStift);
    m_Tabelle.SetBlattFarbe(m_BlattFarbe);
    if (m_NachUebernahme)
        m_NachUebernahme();
    return TRUE;
}
