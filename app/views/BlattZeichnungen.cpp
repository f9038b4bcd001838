/*
 * Builds the sheet's areas from one table and switches which are shown from a second one. The
 * constructor fills all area slots once, couples areas that share a range and lays some of them
 * out from the page size. Later a view change runs through SetAnsicht, which hides the areas,
 * shows those of the view's row, links legend, icon and title, and ends in a rebuild through
 * OnUpdate. The drawings are held by m_EigeneZeichnungen while the areas point at them, so areas
 * must go first. m_nAktuellerBereich is the state in common: the storey bar and the neighbour
 * switches are decided by it.
 */
#include "app/views/BlattZeichnungen.h"

#include "app/shell/BlattFrame.h"
#include "app/views/ProjektModell.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/members/Bauteilzeichnungen.h"
#include "geometry/NumberFunctions.h"
#include "model/settings/SettingFunctions.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/CommandIds.h"

#include <array>
#include <memory>

IMPLEMENT_DYNCREATE(CBlattZeichnungen, CArbeitsBlatt)

namespace
{
// A quarter turn in radians, used as angle 3 of many rows below and as angle 1 of area 35.
constexpr double kHalbPi = kPi / 2;

using Neu = CArbeitsZeichnung* (*)();
// Each instance is a plain function without parameters, so its address fits Neu and can stand in
// the table. Every call makes a new object, which the caller has to take over.
template <class T> CArbeitsZeichnung* NeueZeichnung()
{
    return new T;
}
// Neu takes no parameters, so the constructor's number travels as a template argument: area 42 is
// made with 5, area 43 with 6.
template <int nArt> CArbeitsZeichnung* NeueKopfplatte()
{
    return new CZeichnungE2D_Kopfplatte(nArt);
}

// One work area: its index, view kind, drawing (null for the shared 3D one), flags, the angles 1 and
// 3, view mode and the four edge values.
struct Zeile
{
    // The slot in the sheet, not the row's position: 42 and 43 stand between 19 and 20. It must be
    // below kAnzahlBereiche and unique, because a second row with the same index would replace the
    // first. Slots 37 to 41 belong to the extra areas.
    int nIndex;
    int nArt;
    Neu pNeu;
    DWORD dwFlags;
    double dWinkel1;
    double dWinkel3;
    int nModus;
    // Handed to the area's constructor in this order. Negative values count back from the far page
    // edge, as the arithmetic in LegeBereicheNachSeiteAn shows.
    std::array<double, 4> raender;
};
constexpr std::array<double, 4> kStandard = {0.025, 0.025, -0.099, -0.025};
constexpr std::array<double, 4> kProfil = {0.04, 0.035, -0.099, -0.025};
constexpr std::array<double, 4> kSeite = {0.025, 0.08, -0.099, -0.025};
constexpr std::array<double, 4> kDrauf = {0.025, 0.0, -0.099, 0.08};
constexpr std::array<double, 4> kRundDrauf = {0.035, 0.025, -0.129, -0.025};
constexpr std::array<double, 4> kRundQuer = {-0.129, 0.025, -0.099, -0.025};

// In creation order; areas 11, 12, 17 to 21, 34 and 35 are laid out again from the page.
const Zeile kTabelle[] = {
    {0, 500, nullptr, 0x442, 0, 0, 0, kStandard},
    {1, 501, NeueZeichnung<CZeichnung3DProfil>, 0x442, 0, kHalbPi, 0, kProfil},
    {3, 517, NeueZeichnung<CZeichnungDoppelProfil>, 0x442, 0, kHalbPi, 0, {0.025, 0.035, -0.099, -0.025}},
    {2, 512, NeueZeichnung<CZeichnung3DProfilKerve>, 0x400205, 0, kHalbPi, 0, {0, -0.075, 0.075, 0}},
    {4, 539, NeueZeichnung<CZeichnungDFProfil>, 0x442, 0, kHalbPi, 0, kProfil},
    {5, 502, nullptr, 0x442, 0, 0, 0, kStandard},
    {6, 503, NeueZeichnung<CZeichnungGratSeite>, 0x442, 0, kHalbPi, 3, kSeite},
    {7, 504, NeueZeichnung<CZeichnungGratDrauf>, 0x402, 0, 0, 0, kDrauf},
    {8, 505, NeueZeichnung<CZeichnungGratQuerschnitt>, 0x400205, 0, 0, 1, {0, -0.065, 0.065, 0}},
    {9, 513, NeueZeichnung<CZeichnungKehlbohleDrauf>, 0x442, 0, 0, 0, {0.025, 0.08, -0.099, -0.06}},
    {10, 514, NeueZeichnung<CZeichnungKehlbohleQuerschnitt>, 0x400204, 0, 0, 1, {0, -0.055, 0.085, 0}},
    {11, 515, NeueZeichnung<CZeichnungKehlbohleKopfLinks>, 0x2002, 0, 0, 0, kStandard},
    {12, 516, NeueZeichnung<CZeichnungKehlbohleKopfRechts>, 0x1002, 0, 0, 0, kStandard},
    {13, 506, nullptr, 0x442, 0, 0, 0, kStandard},
    {14, 507, NeueZeichnung<CZeichnungGaupeFirst>, 0x442, 0, kHalbPi, 0, kStandard},
    {15, 508, NeueZeichnung<CZeichnungGaupeSchlepp>, 0x442, 0, kHalbPi, 0, kStandard},
    {16, 518, nullptr, 0x80472, 0, 0, 0, kStandard},
    {17, 519, NeueZeichnung<CZeichnungE2D_Vorderansicht>, 0x442, 0, 0, 3, kStandard},
    {18, 520, NeueZeichnung<CZeichnungE2D_Draufsicht>, 0x442, 0, 0, 3, kStandard},
    {19, 521, NeueZeichnung<CZeichnungE2D_Querschnitt>, 0x442, 0, 0, 1, kStandard},
    {42, 541, NeueKopfplatte<5>, 0x402, 0, 0, 0, kStandard},
    {43, 542, NeueKopfplatte<6>, 0x402, 0, 0, 0, kStandard},
    {20, 522, NeueZeichnung<CZeichnungE2D_Hinteransicht>, 0x442, 0, 0, 3, kStandard},
    {21, 523, NeueZeichnung<CZeichnungE2D_Druntersicht>, 0x442, 0, 0, 3, kStandard},
    {22, 524, nullptr, 0x442, 0, 0, 0, kStandard},
    {23, 525, NeueZeichnung<CZeichnungPfettenplan>, 0x442, 0, 0, 0, kStandard},
    {24, 526, NeueZeichnung<CZeichnungE3D_Vorderansicht>, 0x442, 0, 0, 3, kSeite},
    {25, 527, NeueZeichnung<CZeichnungE3D_Draufsicht>, 0x402, 0, 0, 0, kDrauf},
    {26, 528, NeueZeichnung<CZeichnungE3D_Querschnitt>, 0x400205, 0, 0, 1, {0, -0.055, 0.055, 0}},
    {27, 529, nullptr, 0x442, 0, 0, 0, kStandard},
    {28, 530, NeueZeichnung<CZeichnungKaempfer>, 0x442, 0, kHalbPi, 0, kStandard},
    {29, 531, NeueZeichnung<CZeichnungRundBohleDrauf>, 0x442, 0, kHalbPi, 0, kRundDrauf},
    {30, 532, NeueZeichnung<CZeichnungRundBohleQuer>, 0x442, 0, kHalbPi, 0, kRundQuer},
    {31, 533, NeueZeichnung<CZeichnungRundSparrenDrauf>, 0x442, 0, kHalbPi, 3, kRundDrauf},
    {32, 534, NeueZeichnung<CZeichnungRundSparrenQuer>, 0x442, 0, kHalbPi, 3, kRundQuer},
    {33, 535, nullptr, 0x442, 0, 0, 0, kStandard},
    {34, 536, NeueZeichnung<CZeichnungBockP>, 0x100402, 0, 0, 3, kStandard},
    {35, 537, NeueZeichnung<CZeichnungBockP>, 0x100402, kHalbPi, 0, 3, kStandard},
    {36, 547, NeueZeichnung<CZeichnungSchwellenplan>, 0x402, 0, 0, 0, kStandard},
};

// The first area named is coupled to the second: 1 shares the x range, 2 the y range, 4 the y
// range taken by the area of the smaller scale.
struct Kopplung
{
    int nVon;
    int nZu;
    int nArt;
};
// The row {7, 6, 1} calls SetKopplung on area 7 with area 6 as its partner. Both numbers must name
// filled slots, since the result for the first is dereferenced untested.
constexpr Kopplung kKopplungen[] = {{7, 6, 1},   {12, 11, 4}, {18, 17, 1}, {19, 17, 2}, {20, 17, 1},
                                    {21, 17, 1}, {25, 24, 1}, {30, 29, 2}, {32, 31, 2}, {35, 34, 4}};

// The layer switches and their locks.
constexpr DWORD kZeichnen = 0x1;
constexpr DWORD kMessen = 0x2;
constexpr DWORD kZeichnenFest = 0x10000;
constexpr DWORD kMessenFest = 0x20000;
// 0x70000 is 0x10000, 0x20000 and 0x40000 together, so it covers both locks above and one further
// bit that the later ClearLayerFlag calls do not name.
constexpr DWORD kAlleFest = 0x70000;
constexpr int kLayerSparren = 5;
constexpr int kLayerVerdeckt = 22;
constexpr int kLayerDachflaechen = 10;
constexpr int kLayerPfetten = 6;

// The views (current area, areas shown, the area legend, icon and title follow, frame menu).
constexpr int kUnveraendert = -1;
// The row position is the view number, so rows can't be reordered, and a new view also needs
// kAnsichten raised. View 7, for example, makes area 17 current and shows 17 to 21. Rows 2 to 4
// show no area of their own and leave the current area as it is. A menu of 0 is still passed to
// the frame; only -1 skips that call.
const CBlattZeichnungen::Ansicht kAnsichtsTabelle[CBlattZeichnungen::kAnsichten] = {
    {0, {0}, -1, 0},
    {5, {5}, -1, 0},
    {kUnveraendert, {}, -1, kUnveraendert},
    {kUnveraendert, {}, -1, kUnveraendert},
    {kUnveraendert, {}, -1, kUnveraendert},
    {13, {13}, -1, 0},
    {16, {16}, -1, 0},
    {17, {17, 18, 19, 20, 21}, 17, IDR_ZEICH_EINZELSTAB_MENU},
    {22, {22}, -1, 0},
    {23, {23}, 23, 0},
    {24, {24, 25, 26}, 24, IDR_ZEICH_EINZELSTAB_MENU},
    {28, {28}, 28, 0},
    {29, {29, 30}, 29, 0},
    {31, {31, 32}, 31, 0},
    {33, {33}, -1, 0},
    {34, {34, 35, 38, 40}, 34, 0},
    {4, {4}, 4, 0},
    {36, {36}, 36, 0},
    {42, {42}, 42, kUnveraendert},
    {43, {43}, 43, kUnveraendert},
};
} // namespace

// Null for numbers outside 0 to 19, which includes kAnsichtEnde, so the caller has to test the
// result.
const CBlattZeichnungen::Ansicht* CBlattZeichnungen::GetAnsichtsZeile(int nAnsicht)
{
    return nAnsicht >= 0 && nAnsicht < kAnsichten ? &kAnsichtsTabelle[nAnsicht] : nullptr;
}

CBlattZeichnungen::CBlattZeichnungen() : CArbeitsBlatt(kDruckGrafik)
{
    LegeBereicheAn();
}

CBlattZeichnungen::~CBlattZeichnungen()
{
    m_pErsteFlaeche = nullptr;
    // Reaches only PostKillTool, because SetAnsicht returns on this number before it touches an
    // area. It must run while the areas still exist. The drawings are released after the body,
    // with the member vector.
    SetAnsicht(kAnsichtEnde);
    // The areas point at the drawings; they go first.
    RemoveAlleBereiche();
}

void CBlattZeichnungen::LegeBereicheAn()
{
    RemoveAlleBereiche();
    // One drawing for the areas 0, 5, 13, 16, 22, 27 and 33, whose rows have no factory. What is
    // changed in it through one of them concerns all seven.
    CRefPointer<CArbeitsZeichnung> pModell(new CZeichnung3D);
    m_EigeneZeichnungen.push_back(pModell);
    // The rows do not come in index order (3 stands before 2), so the areas are gathered by index
    // here and added from 0 to 43 afterwards. The 39 rows and 5 extra areas fill the 44 slots
    // exactly; a slot left out would hand a null pointer to AddBereich.
    std::array<std::unique_ptr<CArbeitsBereich>, kAnzahlBereiche> bereiche;
    for (const Zeile& zeile : kTabelle)
    {
        auto pBereich = std::make_unique<CArbeitsBereich>(
            zeile.nArt, this, zeile.raender[0], zeile.raender[1], zeile.raender[2], zeile.raender[3],
            zeile.dWinkel1, zeile.dWinkel3, zeile.nModus, zeile.dwFlags);
        CArbeitsZeichnung* pZeichnung = pModell;
        if (zeile.pNeu)
        {
            pZeichnung = zeile.pNeu();
            m_EigeneZeichnungen.emplace_back(pZeichnung);
        }
        pBereich->SetZeichnung(pZeichnung);
        bereiche[static_cast<size_t>(zeile.nIndex)] = std::move(pBereich);
    }
    // Places an extra area by its index. A null drawing, as for the title area, skips both the
    // ownership entry and SetZeichnung.
    auto zusatz = [&](int nIndex, std::unique_ptr<CArbeitsBereich> pBereich, CArbeitsZeichnung* pZeichnung)
    {
        if (pZeichnung)
        {
            m_EigeneZeichnungen.emplace_back(pZeichnung);
            pBereich->SetZeichnung(pZeichnung);
        }
        bereiche[static_cast<size_t>(nIndex)] = std::move(pBereich);
    };
    zusatz(kLegende, std::make_unique<CBereichLegende>(511, this, TRUE), new CZeichnungLegende);
    zusatz(kBockLegende, std::make_unique<CBereichLegende>(538, this, TRUE),
           new CZeichnungStrebenbockLegende);
    zusatz(kIcon, std::make_unique<CBereichIcon>(510, this), new CZeichnung3DDraufIcon);
    zusatz(kBockIcon, std::make_unique<CBereichIcon>(540, this), new CZeichnungBockIcon);
    zusatz(kBeschriftung, std::make_unique<CZKopfBereich>(509, this), nullptr);
    for (auto& pBereich : bereiche)
        AddBereich(std::move(pBereich));

    // Runs after the areas are added, because both partners are looked up on the sheet.
    for (const Kopplung& kopplung : kKopplungen)
        GetBereich(kopplung.nVon)->SetKopplung(GetBereich(kopplung.nZu), kopplung.nArt);

    for (int nBereich : {0, 1, 3, 4})
        GetBereich(nBereich)->SetLayerFlag(kLayerSparren, kZeichnenFest | kZeichnen);
    for (int nBereich : {8, 9, 10, 11, 12, 17, 18, 19, 20, 21, 26})
        GetBereich(nBereich)->SetLayerFlag(kLayerVerdeckt, kZeichnenFest | kZeichnen);
    // Only the lock is passed here, without kZeichnen, unlike the loop above: the draw switch
    // itself is not turned on by this call.
    for (int nBereich : {16, 22, 23})
        GetBereich(nBereich)->SetLayerFlag(kLayerVerdeckt, kZeichnenFest);
    GetBereich(22)->SetLayerFlag(kLayerDachflaechen, kZeichnenFest | kZeichnen);
    GetBereich(22)->SetLayerFlag(kLayerPfetten, kZeichnenFest | kZeichnen);
    GetBereich(23)->SetLayerFlag(kLayerPfetten, kZeichnenFest | kZeichnen);
    // The sill plan shows only what its switches offer.
    CArbeitsBereich& schwellen = *GetBereich(36);
    // Locks every layer first and then opens single ones; the other way round the locks would
    // close them again. Layers 2, 3, 4 and 63 get drawing released, layer 9 drawing and measuring,
    // and 24 and 67 are also switched on.
    for (int nLayer = 0; nLayer < CLayer::kAnzahl; ++nLayer)
        schwellen.SetLayerFlag(nLayer, kAlleFest);
    for (int nLayer : {2, 3, 4, 9, 63})
        schwellen.ClearLayerFlag(nLayer, kZeichnenFest);
    schwellen.ClearLayerFlag(9, kMessenFest);
    for (int nLayer : {24, 67})
    {
        schwellen.ClearLayerFlag(nLayer, kZeichnenFest | kMessenFest);
        schwellen.SetLayerFlag(nLayer, kZeichnen | kMessen);
    }
    // Replaces the table's edges of the nine page-dependent areas. With false, area 8 keeps its
    // table edges until the first update that lays out the page.
    LegeBereicheNachSeiteAn(false);
    m_nAktuellerBereich = 0;
}

void CBlattZeichnungen::LegeBereicheNachSeiteAn(bool bUpdate)
{
    const double W = GetBlattBreite();
    const double H = GetBlattHoehe();
    // The page height is split into four bands: area 21 takes 0 to t, 20 takes t to 2t, 18 takes
    // 2t to 3t and 17 the rest, with 0 as fourth value meaning the far edge. Area 19 stands beside
    // 17 in the same band, which is why 17 ends at -0.139 and 19 begins at -0.115.
    const double t = H * 0.25;
    GetBereich(17)->SetBlattRechteck(0.025, 3 * t, -0.139, 0);
    GetBereich(18)->SetBlattRechteck(0.025, 2 * t, -0.139, 3 * t);
    GetBereich(19)->SetBlattRechteck(-0.115, 3 * t, -0.075, 0);
    GetBereich(20)->SetBlattRechteck(0.025, t, -0.139, 2 * t);
    GetBereich(21)->SetBlattRechteck(0.025, 0, -0.139, t);
    // Splits the width into two equal areas with a gap of 0.02. For W = 0.42, v is -0.099 - 0.148
    // - 0.01 = -0.257, so area 34 runs from 0.015 to 0.163 and area 35 from 0.183 to 0.331, each
    // 0.148 wide.
    const double v = -0.099 - (W - 0.025 - 0.099) * 0.5 - 0.01;
    GetBereich(34)->SetBlattRechteck(0.015, 0.025, v, -0.025);
    GetBereich(35)->SetBlattRechteck(v + 0.02, 0.025, -0.089, -0.025);
    if (bUpdate)
    {
        // f is the height of area 8: a page 0.21 high gives edges -0.075 and -0.025, so 0.05.
        const double f = H < 0.25 ? 0.05 : 0.06;
        GetBereich(8)->SetBlattRechteck(0.025, -(0.025 + f), 0.065, -0.025);
    }
    // e is the width of areas 11 and 12, h their upper y edge and not their height. With W =
    // 0.297, area 11 runs from 0.025 to 0.1 and area 12 has the same width, ending 0.099 before
    // the far edge.
    const double e = W < 0.3 ? 0.075 : 0.12;
    const double h = H < 0.25 ? 0.055 : 0.08;
    GetBereich(11)->SetBlattRechteck(0.025, 0.025, e + 0.025, h);
    GetBereich(12)->SetBlattRechteck(-e - 0.099, 0.025, -0.099, h);
}

void CBlattZeichnungen::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The rectangles are renewed before the base handles the hint, so that it already works with
    // the new ones.
    if ((lHint & kHinweisMaske) == 4)
        LegeBereicheNachSeiteAn(true);
    CArbeitsBlatt::OnUpdate(pSender, lHint, pHint);
}

CArbeitsBereich* CBlattZeichnungen::GetAktiverBereich() const
{
    return GetBereich(m_nAktuellerBereich);
}

CArbeitsZeichnung* CBlattZeichnungen::Zeichnung(int nBereich) const
{
    const CArbeitsBereich* pBereich = GetBereich(nBereich);
    return pBereich ? pBereich->GetZeichnung() : nullptr;
}

void CBlattZeichnungen::Zeige(int nBereich, BOOL bZeigen)
{
    if (CArbeitsBereich* pBereich = GetBereich(nBereich))
        pBereich->SetAktiv(bZeigen);
}

void CBlattZeichnungen::Verbinde(int nBereich, bool bLegende)
{
    for (int nZusatz : {kLegende, kIcon, kBeschriftung})
        if (bLegende || nZusatz != kLegende)
            VerbindeZeichnungen(nZusatz, nBereich);
}

// Drawings must be filled before this call, since the closing update rebuilds from them. An
// unknown view number stops after the extra areas are shown, without a rebuild.
void CBlattZeichnungen::SetAnsicht(int nAnsicht)
{
    // Comes before the test below so that kAnsichtEnde ends the tool and changes nothing else.
    PostKillTool(0, FALSE);
    if (nAnsicht == kAnsichtEnde)
        return;
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    for (int i = 0; i < GetBereichAnzahl(); ++i)
        Zeige(i, FALSE);
    for (int nZusatz : {kLegende, kBeschriftung, kIcon})
        Zeige(nZusatz, TRUE);
    CArbeitsBereich& icon = *GetBereich(kIcon);
    // Set again on every view change, because view 17 takes the bit away.
    icon.SetAnzeigeFilter(icon.GetAnzeigeFilter() | CArbeitsZeichnung::FILTER_LAYER);
    const Ansicht* pZeile = GetAnsichtsZeile(nAnsicht);
    if (!pZeile)
        return;
    if (nAnsicht == 15)
    {
        Nummerieren(4);
        GetBereich(35)->SetKopplung(GetBereich(34), 4);
    }
    // Has to precede the switch: InitBereiche in view 6 looks at the current area.
    if (pZeile->nAktuell != kUnveraendert)
        m_nAktuellerBereich = pZeile->nAktuell;
    for (int nBereich : pZeile->gezeigt)
        Zeige(nBereich, TRUE);
    switch (nAnsicht)
    {
    case 6:
        InitBereiche();
        break;
    case 15:
        // The trestle view has a legend and an icon of its own in its row (38 and 40), so the
        // general ones are hidden again.
        Zeige(kLegende, FALSE);
        Zeige(kIcon, FALSE);
        VerbindeZeichnungen(kBeschriftung, 34);
        break;
    case 16:
        // Area 2 is not in the view's row because it depends on the setting and on a current
        // member.
        Zeige(2, IsKervenDetail() && m_pAktuellesHolz);
        break;
    case 17:
        icon.SetAnzeigeFilter(icon.GetAnzeigeFilter() & ~CArbeitsZeichnung::FILTER_LAYER);
        // The sill plan arranges itself in the purlin plan's area, whose page place it shares.
        Zeichnung(36)->Platziere(this, GetBereich(23), 0);
        VerbindeZeichnungen(kLegende, 36);
        VerbindeZeichnungen(kBeschriftung, 36);
        break;
    default:
        break;
    }
    // Views 15 and 17 have made their own links in the switch; Verbinde would also link the icon.
    if (pZeile->nBezug >= 0 && nAnsicht != 15 && nAnsicht != 17)
        Verbinde(pZeile->nBezug);
    if (pZeile->nMenu != kUnveraendert)
        if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
            pRahmen->CreateDynaMenu(static_cast<UINT>(pZeile->nMenu));
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::InitBereiche()
{
    // Kind 518 is area 16 of the table, so the storey bar is filled only while that area is
    // current. The update runs in either case.
    if (const CArbeitsBereich* pBereich = GetAktiverBereich(); pBereich && pBereich->GetAnsichtsArt() == 518)
        FuelleGeschossBar(1, nullptr);
    OnUpdate(nullptr, 0, nullptr);
}

// ---- the settings of the global settings and of the project model

void CBlattZeichnungen::Nummerieren(int nArt)
{
    GetProjektModell().Nummerieren(nArt);
}

void CBlattZeichnungen::MeldeHauptfenster(UINT nMsg)
{
    // Posted, not sent: the call returns before the main window handles the message. Without a
    // main window nothing happens.
    if (CWnd* pHaupt = AfxGetMainWnd())
        pHaupt->PostMessage(nMsg, 0, 0);
}

bool CBlattZeichnungen::IsKervenDetail() const
{
    return GetSettingInt("KERVENDETAIL") != 0;
}

// ---- the commands of the single-member views

BOOL CBlattZeichnungen::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (nID == ID_ZEICH_NACHBAR_FLAECHEN || nID == ID_ZEICH_NACHBAR_HOELZER)
    {
        if (nCode == CN_UPDATE_COMMAND_UI)
        {
            // With pHandlerInfo set, MFC only asks whether a handler exists. TRUE answers that,
            // and neither the control nor the switch may be touched.
            if (!pHandlerInfo)
            {
                auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
                pCmdUI->Enable(TRUE);
                pCmdUI->SetCheck(IsNachbarSchalterAn(nID) ? 1 : 0);
            }
            return TRUE;
        }
        if (nCode == CN_COMMAND)
        {
            if (!pHandlerInfo)
                OnNachbarSchalter(nID);
            return TRUE;
        }
    }
    return CArbeitsBlatt::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool CBlattZeichnungen::IsNachbarSchalterAn(UINT nID) const
{
    if (m_nAktuellerBereich != 17 && m_nAktuellerBereich != 24)
        return false;
    // The check mark reads the current area's drawing alone.
    const auto* pEinzelstab = dynamic_cast<const CZeichnungEinzelstab*>(Zeichnung(m_nAktuellerBereich));
    if (!pEinzelstab)
        return false;
    return (nID == ID_ZEICH_NACHBAR_FLAECHEN ? pEinzelstab->m_bNachbarFlaechen
                                             : pEinzelstab->m_bNachbarHoelzer) != FALSE;
}

void CBlattZeichnungen::OnNachbarSchalter(UINT nID)
{
    if (m_nAktuellerBereich != 17 && m_nAktuellerBereich != 24)
        return;
    // Flips the switch in all single-member drawings, hidden ones too, so a change made in the 2D
    // view also holds in the 3D view. Each drawing flips its own flag, so flags that were equal
    // stay equal.
    for (int i = 0; i < GetBereichAnzahl(); ++i)
        if (auto* pEinzelstab = dynamic_cast<CZeichnungEinzelstab*>(Zeichnung(i)))
        {
            BOOL& schalter = nID == ID_ZEICH_NACHBAR_FLAECHEN ? pEinzelstab->m_bNachbarFlaechen
                                                              : pEinzelstab->m_bNachbarHoelzer;
            schalter = !schalter;
        }
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}
