#include "app/views/BlattZeichnungen.h"

#include "app/shell/BlattFrame.h"
#include "app/views/ProjektModell.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ZusatzBereiche.h"
#include "drawings/members/Bauteilzeichnungen.h"
#include "geometry/NumberFunctions.h"
#include "graphics/objects/GOPunkt.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/TraegerMultiPlane.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/settings/SettingFunctions.h"
#include "model/trusses/StrebenBock.h"
#include "platform/ui/WinApp.h"
#include "sheets/ogl/WZHolzeditPlatzhalter.h"
#include "sheets/tools/WZAuswahl.h"

#include <algorithm>
#include <array>
#include <memory>

IMPLEMENT_DYNCREATE(CBlattZeichnungen, CArbeitsBlatt)

namespace
{
using CObjektWahl = CWZGraphObjAuswahl<CDataBaseObject>;

constexpr double kHalbPi = kPi / 2;

using Neu = CArbeitsZeichnung* (*)();
template <class T> CArbeitsZeichnung* NeueZeichnung()
{
    return new T;
}
template <int nArt> CArbeitsZeichnung* NeueKopfplatte()
{
    return new CZeichnungE2D_Kopfplatte(nArt);
}

// One work area: its index, view kind, drawing (null for the shared 3D one), flags, the angles 1 and
// 3, view mode and the four edge values.
struct Zeile
{
    int nIndex;
    int nArt;
    Neu pNeu;
    DWORD dwFlags;
    double dWinkel1;
    double dWinkel3;
    int nModus;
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
constexpr Kopplung kKopplungen[] = {{7, 6, 1},   {12, 11, 4}, {18, 17, 1}, {19, 17, 2}, {20, 17, 1},
                                    {21, 17, 1}, {25, 24, 1}, {30, 29, 2}, {32, 31, 2}, {35, 34, 4}};

// The layer switches and their locks.
constexpr DWORD kZeichnen = 0x1;
constexpr DWORD kMessen = 0x2;
constexpr DWORD kZeichnenFest = 0x10000;
constexpr DWORD kMessenFest = 0x20000;
constexpr DWORD kAlleFest = 0x70000;
constexpr int kLayerSparren = 5;
constexpr int kLayerVerdeckt = 22;
constexpr int kLayerDachflaechen = 10;
constexpr int kLayerPfetten = 6;

// The views (current area, areas shown, the area legend, icon and title follow, frame menu).
constexpr int kUnveraendert = -1;
const CBlattZeichnungen::Ansicht kAnsichtsTabelle[CBlattZeichnungen::kAnsichten] = {
    {0, {0}, -1, 0},
    {5, {5}, -1, 0},
    {kUnveraendert, {}, -1, kUnveraendert},
    {kUnveraendert, {}, -1, kUnveraendert},
    {kUnveraendert, {}, -1, kUnveraendert},
    {13, {13}, -1, 0},
    {16, {16}, -1, 0},
    {17, {17, 18, 19, 20, 21}, 17, CBlattZeichnungen::kMenuEinzelstab},
    {22, {22}, -1, 0},
    {23, {23}, 23, 0},
    {24, {24, 25, 26}, 24, CBlattZeichnungen::kMenuEinzelstab},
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

// The member kinds by the text of their name, as the starters and builders tell them apart.
constexpr UINT kSparren = 1203;
constexpr UINT kRundSparren = 1154;
constexpr UINT kErsterRundSparren = 1152;
constexpr UINT kRundBohle = 1153;
constexpr UINT kGratSparren = 1188;
constexpr UINT kKantenSparren = 1180;
constexpr UINT kKehlBalken = 1191;
constexpr UINT kKaempfer = 40015;
// A dormer kind whose roof has a ridge.
bool HatFirst(int nArt)
{
    return nArt == 1 || nArt == 2 || nArt == 3 || nArt == 6 || nArt == 7;
}

// The first carrier plane of the member's position, else the member's own.
CTraegerFlaeche* ErsteTraegerFlaeche(const CHolz& holz)
{
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    if (const CBasePosition* pPosition = holz.GetPosition())
        pPosition->GetTraegerFlaechen(pErste, pZweite);
    return pErste ? pErste : holz.GetTraegerFlaeche();
}

bool HatTeilungsPunkt(const CHolz& holz)
{
    const CTeilungsPosition* pPosition = holz.GetTeilungsPosition();
    return pPosition && pPosition->GetTeilungsPunkt();
}

// A rafter of the rafter profile: with a body and a division point; one on a dormer's special
// plane, of division kind 5 or of a skewed rafter pattern only on a side plane of a curved dormer.
bool IstSparrenprofilKandidat(const CHolz& holz)
{
    const CTraegerFlaeche* pFlaeche = ErsteTraegerFlaeche(holz);
    const CTeilung* pTeilung = holz.GetTeilung();
    const bool bBesonders = (pFlaeche && pFlaeche->IsGaupenSonderflaeche()) ||
                            (pTeilung && pTeilung->GetArt() == 5) || holz.IstSparrenMitSchraegwinkel();
    return holz.GetKoerper() && HatTeilungsPunkt(holz) &&
           (!bBesonders || (pFlaeche && pFlaeche->IsBogenGaupenSeitenflaeche()));
}

// A rafter of the roof-plane profile: with a division point; one on a dormer's special plane with
// division kind 5 only on a side plane of a curved dormer.
bool IstDachflaechenprofilKandidat(const CHolz& holz)
{
    const CTraegerFlaeche* pFlaeche = ErsteTraegerFlaeche(holz);
    const CTeilung* pTeilung = holz.GetTeilung();
    const bool bBesonders =
        pFlaeche && pFlaeche->IsGaupenSonderflaeche() && pTeilung && pTeilung->GetArt() == 5;
    return HatTeilungsPunkt(holz) && (!bBesonders || pFlaeche->IsBogenGaupenSeitenflaeche());
}

bool Jedes(const CHolz&)
{
    return true;
}

// The members of the store of the kinds that pass the test.
std::vector<CHolz*> Hoelzer(std::initializer_list<UINT> arten, bool (*test)(const CHolz&))
{
    std::vector<CHolz*> hoelzer;
    for (CTypIter<CHolz> iter; CHolz* pHolz = iter.GetNext();)
        if (std::find(arten.begin(), arten.end(), pHolz->GetBezeichnungsId()) != arten.end() && test(*pHolz))
            hoelzer.push_back(pHolz);
    return hoelzer;
}

// A dormer and the faces of its roof that the dormer pick offers.
struct GaupenFlaechen
{
    CGaupe* pGaupe;
    std::vector<CTraegerFlaeche*> flaechen;
};

// The carrier planes of the building.
template <class Aufruf> void FuerJedeTraegerFlaeche(Aufruf&& aufruf)
{
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    for (int i = 0; pTraeger && i < pTraeger->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i))
            aufruf(*pFlaeche);
}

// The dormers of the roof-ground storey whose reference side (1 for kinds 0 and 4, 2 for kinds 1 to
// 3, 4 for the curved kinds 5 to 7) has a carrier plane with positions, each with the faces of its
// roof: all of a curved dormer, else all but those of its side 3, which lies on the main roof.
std::vector<GaupenFlaechen> GaupenMitTeilung()
{
    std::vector<GaupenFlaechen> gaupen;
    const CGeschoss* pDachgrund = GetDachgrundGeschoss();
    CRefObjectArray<CGaupe> alle;
    if (!pDachgrund || !pDachgrund->GetGaupen(alle))
        return gaupen;
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
    {
        CGaupe* pGaupe = alle.GetAt(i);
        const int nArt = pGaupe->m_Art;
        const bool bBogen = nArt >= 5 && nArt <= 7;
        const CWand* pBezug = pGaupe->GetHausseite(nArt == 0 || nArt == 4 ? 1 : bBogen ? 4 : 2);
        const CWand* pSeite3 = pGaupe->GetHausseite(3);
        bool bGeteilt = false;
        GaupenFlaechen eintrag{pGaupe, {}};
        FuerJedeTraegerFlaeche(
            [&](CTraegerFlaeche& flaeche)
            {
                const CKennungsObject* pKennung = flaeche.GetKennungsObjekt();
                const CTeilung* pTeilung = flaeche.GetTeilung();
                if (pBezug && pKennung == pBezug && pTeilung && !pTeilung->GetPositionen().IsEmpty())
                    bGeteilt = true;
                if (flaeche.GetHausGrund() == pGaupe && (bBogen || !pSeite3 || pKennung != pSeite3))
                    eintrag.flaechen.push_back(&flaeche);
            });
        if (bGeteilt && !eintrag.flaechen.empty())
            gaupen.push_back(std::move(eintrag));
    }
    return gaupen;
}

// The strut trestles that belong to no truss.
std::vector<CStrebenBock*> FreieStrebenboecke()
{
    std::vector<CStrebenBock*> boecke;
    for (CTypIter<CStrebenBock> iter; CStrebenBock* pBock = iter.GetNext();)
        if (!pBock->GetBesitzer())
            boecke.push_back(pBock);
    return boecke;
}

std::vector<CHolz*> HoelzerDesBocks(const CStrebenBock& bock)
{
    std::vector<CHolz*> hoelzer;
    bock.GetHoelzer(hoelzer);
    std::erase(hoelzer, nullptr);
    return hoelzer;
}

template <class T> std::vector<T*> Gewaehlt(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<T>*>(const_cast<CWZBase*>(&tool));
    return pWahl ? pWahl->GetAuswahlObjekte() : std::vector<T*>{};
}

// The members among the picked objects of a pick over members and trestles.
std::vector<CHolz*> GewaehlteHoelzer(const CWZBase& tool)
{
    std::vector<CHolz*> hoelzer;
    for (CDataBaseObject* pObjekt : Gewaehlt<CDataBaseObject>(tool))
        if (auto* pHolz = dynamic_cast<CHolz*>(pObjekt))
            hoelzer.push_back(pHolz);
    return hoelzer;
}

void Abwaehlen(CGraphObj* pObjekt)
{
    if (pObjekt)
        pObjekt->ClearStatusBit(CGraphObjDaten::GO_AUSGEWAEHLT);
}
} // namespace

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
    SetAnsicht(kAnsichtEnde);
    // The areas point at the drawings; they go first.
    RemoveAlleBereiche();
}

void CBlattZeichnungen::LegeBereicheAn()
{
    RemoveAlleBereiche();
    CRefPointer<CArbeitsZeichnung> pModell(new CZeichnung3D);
    m_EigeneZeichnungen.push_back(pModell);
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

    for (const Kopplung& kopplung : kKopplungen)
        GetBereich(kopplung.nVon)->SetKopplung(GetBereich(kopplung.nZu), kopplung.nArt);

    for (int nBereich : {0, 1, 3, 4})
        GetBereich(nBereich)->SetLayerFlag(kLayerSparren, kZeichnenFest | kZeichnen);
    for (int nBereich : {8, 9, 10, 11, 12, 17, 18, 19, 20, 21, 26})
        GetBereich(nBereich)->SetLayerFlag(kLayerVerdeckt, kZeichnenFest | kZeichnen);
    for (int nBereich : {16, 22, 23})
        GetBereich(nBereich)->SetLayerFlag(kLayerVerdeckt, kZeichnenFest);
    GetBereich(22)->SetLayerFlag(kLayerDachflaechen, kZeichnenFest | kZeichnen);
    GetBereich(22)->SetLayerFlag(kLayerPfetten, kZeichnenFest | kZeichnen);
    GetBereich(23)->SetLayerFlag(kLayerPfetten, kZeichnenFest | kZeichnen);
    // The sill plan shows only what its switches offer.
    CArbeitsBereich& schwellen = *GetBereich(36);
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
    LegeBereicheNachSeiteAn(false);
    m_nAktuellerBereich = 0;
}

void CBlattZeichnungen::LegeBereicheNachSeiteAn(bool bUpdate)
{
    const double W = GetBlattBreite();
    const double H = GetBlattHoehe();
    const double t = H * 0.25;
    GetBereich(17)->SetBlattRechteck(0.025, 3 * t, -0.139, 0);
    GetBereich(18)->SetBlattRechteck(0.025, 2 * t, -0.139, 3 * t);
    GetBereich(19)->SetBlattRechteck(-0.115, 3 * t, -0.075, 0);
    GetBereich(20)->SetBlattRechteck(0.025, t, -0.139, 2 * t);
    GetBereich(21)->SetBlattRechteck(0.025, 0, -0.139, t);
    const double v = -0.099 - (W - 0.025 - 0.099) * 0.5 - 0.01;
    GetBereich(34)->SetBlattRechteck(0.015, 0.025, v, -0.025);
    GetBereich(35)->SetBlattRechteck(v + 0.02, 0.025, -0.089, -0.025);
    if (bUpdate)
    {
        const double f = H < 0.25 ? 0.05 : 0.06;
        GetBereich(8)->SetBlattRechteck(0.025, -(0.025 + f), 0.065, -0.025);
    }
    const double e = W < 0.3 ? 0.075 : 0.12;
    const double h = H < 0.25 ? 0.055 : 0.08;
    GetBereich(11)->SetBlattRechteck(0.025, 0.025, e + 0.025, h);
    GetBereich(12)->SetBlattRechteck(-e - 0.099, 0.025, -0.099, h);
}

void CBlattZeichnungen::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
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

void CBlattZeichnungen::SetAnsicht(int nAnsicht)
{
    PostKillTool(0, FALSE);
    if (nAnsicht == kAnsichtEnde)
        return;
    CArbeitsBlatt::SetAnsicht(nAnsicht);
    for (int i = 0; i < GetBereichAnzahl(); ++i)
        Zeige(i, FALSE);
    for (int nZusatz : {kLegende, kBeschriftung, kIcon})
        Zeige(nZusatz, TRUE);
    CArbeitsBereich& icon = *GetBereich(kIcon);
    icon.SetAnzeigeFilter(icon.GetAnzeigeFilter() | CArbeitsZeichnung::FILTER_LAYER);
    const Ansicht* pZeile = GetAnsichtsZeile(nAnsicht);
    if (!pZeile)
        return;
    if (nAnsicht == 15)
    {
        Nummerieren(4);
        GetBereich(35)->SetKopplung(GetBereich(34), 4);
    }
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
        Zeige(kLegende, FALSE);
        Zeige(kIcon, FALSE);
        VerbindeZeichnungen(kBeschriftung, 34);
        break;
    case 16:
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
    if (pZeile->nBezug >= 0 && nAnsicht != 15 && nAnsicht != 17)
        Verbinde(pZeile->nBezug);
    if (pZeile->nMenu != kUnveraendert)
        if (auto* pRahmen = dynamic_cast<CBlattFrame*>(GetParentFrame()))
            pRahmen->CreateDynaMenu(static_cast<UINT>(pZeile->nMenu));
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::InitBereiche()
{
    if (const CArbeitsBereich* pBereich = GetAktiverBereich(); pBereich && pBereich->GetAnsichtsArt() == 518)
        FuelleGeschossBar(1, nullptr);
    OnUpdate(nullptr, 0, nullptr);
}

template <class Fuellen> void CBlattZeichnungen::Fuelle(int nBereich, Fuellen&& fuellen, int nModus)
{
    CArbeitsBereich* pBereich = GetBereich(nBereich);
    CArbeitsZeichnung* pZeichnung = pBereich ? pBereich->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    pZeichnung->ResetGO();
    fuellen(*pZeichnung);
    pZeichnung->Platziere(this, pBereich, nModus);
}

// ---- the settings of the global settings and of the project model

void CBlattZeichnungen::Nummerieren(int nArt)
{
    GetProjektModell().Nummerieren(nArt);
}

void CBlattZeichnungen::MeldeHauptfenster(UINT nMsg)
{
    if (CWnd* pHaupt = AfxGetMainWnd())
        pHaupt->PostMessage(nMsg, 0, 0);
}

bool CBlattZeichnungen::IsKervenDetail() const
{
    return GetSettingInt("KERVENDETAIL") != 0;
}

// ---- the starters

void CBlattZeichnungen::BefehlAusfuehren(UINT nBefehl)
{
    CArbeitsBlatt::BefehlAusfuehren(nBefehl);
    m_pAktuellesHolz = nullptr;
    switch (nBefehl)
    {
    case ID_SPARRENPROFIL:
        SetAnsicht(0);
        StarteHolzWahl(nBefehl, 0,
                       Hoelzer({kRundSparren, kErsterRundSparren, kSparren}, IstSparrenprofilKandidat));
        break;
    case ID_DACHFLAECHENPROFIL:
        SetAnsicht(0);
        StarteHolzWahl(nBefehl, 0, Hoelzer({kSparren}, IstDachflaechenprofilKandidat));
        break;
    case ID_GRAT:
        SetAnsicht(1);
        StarteHolzWahl(nBefehl, 5, Hoelzer({kGratSparren, kKantenSparren, kRundBohle}, Jedes));
        break;
    case ID_GAUPE:
        SetAnsicht(5);
        StarteGaupenWahl();
        break;
    case ID_PFETTENPLAN:
        SetAnsicht(8);
        StartePfettenplanWahl();
        break;
    case ID_EINZELSTAB_2D:
    case ID_EINZELSTAB_3D:
        SetAnsicht(6);
        StarteEinzelstabWahl(nBefehl);
        break;
    case ID_KAEMPFER:
        SetAnsicht(0);
        StarteHolzWahl(nBefehl, 0, Hoelzer({kKaempfer}, Jedes));
        break;
    case ID_STREBENBOCK:
        SetAnsicht(14);
        StarteStrebenbockWahl();
        break;
    case ID_KOPFPLATTE:
        // The head-plate pick is the head-plate machining's; until that family registers its tool
        // the stand-in pick tells the user so.
        SetAnsicht(6);
        CWZHolzeditPlatzhalter::Starte(nBefehl, this, GetBereich(16));
        break;
    default:
        break;
    }
}

void CBlattZeichnungen::StarteHolzWahl(UINT nId, int nBereich, const std::vector<CHolz*>& hoelzer)
{
    auto* pWahl = new CObjektWahl(nId, this, GetBereich(nBereich), this, 0, 0, nullptr, nullptr, 0, 0);
    const CRefPointer<CWZBase> halter(pWahl);
    for (CHolz* pHolz : hoelzer)
        pWahl->AddObjekt(pHolz, pHolz, FALSE, FALSE);
    pWahl->Start();
}

void CBlattZeichnungen::StarteGaupenWahl()
{
    auto* pWahl = new CWZFlaechenAuswahl<CGaupe>(ID_GAUPE, this, GetBereich(13), this, 0, 1, nullptr, nullptr,
                                                 0, 0, FALSE);
    const CRefPointer<CWZBase> halter(pWahl);
    for (const GaupenFlaechen& gaupe : GaupenMitTeilung())
        for (CTraegerFlaeche* pFlaeche : gaupe.flaechen)
            pWahl->AddFlaecheMitStift(pFlaeche, gaupe.pGaupe, 5, FALSE, TRUE);
    pWahl->Start();
}

std::vector<CTraegerFlaeche*> CBlattZeichnungen::PfettenplanFlaechen()
{
    std::vector<CTraegerFlaeche*> flaechen;
    for (int nArt : {2, 11, 3, 1})
        FuerJedeTraegerFlaeche(
            [&](CTraegerFlaeche& flaeche)
            {
                if (flaeche.GetArt() == nArt)
                    flaechen.push_back(&flaeche);
            });
    return flaechen;
}

void CBlattZeichnungen::StartePfettenplanWahl()
{
    m_pErsteFlaeche = nullptr;
    auto* pWahl = new CWZFlaechenAuswahl<CTraegerFlaeche>(ID_PFETTENPLAN, this, GetBereich(22), this, 0, 0,
                                                          nullptr, nullptr, 0, 0, FALSE);
    const CRefPointer<CWZBase> halter(pWahl);
    for (CTraegerFlaeche* pFlaeche : PfettenplanFlaechen())
        pWahl->AddFlaecheMitStift(pFlaeche, pFlaeche, 5, FALSE, FALSE);
    pWahl->Start();
}

void CBlattZeichnungen::StarteStrebenbockWahl()
{
    auto* pWahl = new CWZGraphObjAuswahl<CStrebenBock>(ID_STREBENBOCK, this, GetBereich(33), this, 0, 1,
                                                       nullptr, nullptr, 0, 0);
    const CRefPointer<CWZBase> halter(pWahl);
    for (CStrebenBock* pBock : FreieStrebenboecke())
        for (CHolz* pHolz : HoelzerDesBocks(*pBock))
            pWahl->AddObjekt(pHolz, pBock, FALSE, TRUE);
    pWahl->Start();
}

void CBlattZeichnungen::StarteEinzelstabWahl(UINT nId)
{
    try
    {
        auto* pWahl =
            new CWZGraphObjAuswahl<CHolz>(nId, this, GetBereich(16), this, 0, 1, nullptr, nullptr, 0, 0);
        const CRefPointer<CWZBase> halter(pWahl);
        // Two points far off make the pick startable; the members come with the next painting.
        for (double d : {10000.0, 10001.0})
            pWahl->AddObjekt(new CGOPunkt(0, 0, new CObjPunkt(CPunkt(d, d, d)), 0), nullptr, FALSE, FALSE);
        pWahl->Start();
    }
    catch (...)
    {
        // The user asked for this drawing: the failure is told, with its place under /CATCH.
        ReportCaughtFailure("CBlattZeichnungen::Einzelstab_Auswahl:Exception");
        AfxReportUncaughtException();
    }
}

void CBlattZeichnungen::TCB_OnStartFailed(const CWZBase& tool)
{
    switch (tool.GetToolID())
    {
    case ID_SPARRENPROFIL:
    case ID_DACHFLAECHENPROFIL:
    case ID_GRAT:
    case ID_GAUPE:
        MeldeHauptfenster(kMsgOeffne3DAnsicht);
        break;
    default:
        break;
    }
}

int CBlattZeichnungen::DOnZeichnen(CDC*)
{
    CWZBase* pTool = GetAktuellesWerkzeug();
    if (!pTool || (pTool->GetToolID() != ID_EINZELSTAB_2D && pTool->GetToolID() != ID_EINZELSTAB_3D))
        return 0;
    auto* pWahl = dynamic_cast<CWZGraphObjAuswahl<CHolz>*>(pTool);
    const CArbeitsZeichnung* pZeichnung = Zeichnung(m_nAktuellerBereich);
    if (!pWahl || !pZeichnung)
        return 0;
    pWahl->EntferneAlleObjekte();
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
        if (auto* pHolz = dynamic_cast<CHolz*>(objekte.GetAt(i)->GetRootObjekt()))
            pWahl->AddObjekt(pHolz, pHolz, FALSE, FALSE);
    return 0;
}

// ---- the builders

void CBlattZeichnungen::DTCB_OnEnd(const CWZBase& tool)
{
    BeginWaitCursor();
    try
    {
        switch (tool.GetToolID())
        {
        case ID_SPARRENPROFIL:
            BaueSparrenprofil(tool);
            break;
        case ID_GRAT:
            BaueGrat(tool);
            EndWaitCursor();
            break;
        case ID_GAUPE:
            BaueGaupe(tool);
            break;
        case ID_PFETTENPLAN:
            BauePfettenplan(tool);
            break;
        case ID_EINZELSTAB_2D:
        case ID_EINZELSTAB_3D:
        {
            const std::vector<CHolz*> hoelzer = Gewaehlt<CHolz>(tool);
            if (!hoelzer.empty())
                ZeigeEinzelstab(tool.GetToolID(), hoelzer.front());
            break;
        }
        case ID_KAEMPFER:
            BaueKaempfer(tool);
            break;
        case ID_STREBENBOCK:
            BaueStrebenbock(tool);
            break;
        case ID_DACHFLAECHENPROFIL:
            BaueDachflaechenprofil(tool);
            break;
        default:
            break;
        }
    }
    catch (...)
    {
        // The user asked for this drawing: the failure is told, with its place under /CATCH.
        ReportCaughtFailure("Exception in CBlattZeichnungen::TCB_OnEnd");
        AfxReportUncaughtException();
    }
}

void CBlattZeichnungen::BaueSparrenprofil(const CWZBase& tool)
{
    const std::vector<CDataBaseObject*> objekte = Gewaehlt<CDataBaseObject>(tool);
    std::vector<CHolz*> hoelzer;
    std::vector<CStrebenBock*> boecke;
    for (CDataBaseObject* pObjekt : objekte)
        if (auto* pHolz = dynamic_cast<CHolz*>(pObjekt))
            hoelzer.push_back(pHolz);
        else if (auto* pBock = dynamic_cast<CStrebenBock*>(pObjekt))
            boecke.push_back(pBock);
    if (!objekte.empty())
        Abwaehlen(objekte.front());
    if (!hoelzer.empty() && hoelzer.front()->GetBezeichnungsId() != kSparren)
    {
        Fuelle(31, [&](CArbeitsZeichnung& z)
               { std::ranges::for_each(hoelzer, [&](CHolz* p) { z.MerkeHolz(p); }); });
        Fuelle(32, [&](CArbeitsZeichnung& z)
               { std::ranges::for_each(hoelzer, [&](CHolz* p) { z.MerkeHolz(p); }); });
        SetAnsicht(13);
        return;
    }
    const CTraegerFlaeche* pErste = hoelzer.empty() ? nullptr : ErsteTraegerFlaeche(*hoelzer.front());
    const bool bDoppelt = std::ranges::any_of(
        hoelzer, [&](const CHolz* p)
        { return p->GetBezeichnungsId() == kSparren && ErsteTraegerFlaeche(*p) != pErste; });
    const auto fuelle = [&](CArbeitsZeichnung& z)
    {
        for (CHolz* pHolz : hoelzer)
            z.MerkeHolz(pHolz);
        for (CStrebenBock* pBock : boecke)
            z.MerkeStrebenBock(pBock);
    };
    const int nBereich = bDoppelt ? 3 : 1;
    Fuelle(nBereich, fuelle);
    if (!bDoppelt)
        Fuelle(2, fuelle);
    Zeige(0, FALSE);
    m_nAktuellerBereich = nBereich;
    Zeige(nBereich, TRUE);
    if (!bDoppelt)
    {
        const auto* pKerve = dynamic_cast<const CZeichnungBauteil*>(Zeichnung(2));
        Zeige(2, IsKervenDetail() && pKerve && pKerve->HatModellObjekt());
    }
    Verbinde(nBereich);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::BaueGrat(const CWZBase& tool)
{
    const std::vector<CHolz*> hoelzer = GewaehlteHoelzer(tool);
    if (hoelzer.empty())
        return;
    CHolz* pHolz = hoelzer.front();
    Abwaehlen(pHolz);
    const auto merke = [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); };
    if (pHolz->GetArt() == static_cast<int>(kRundBohle) || pHolz->GetBezeichnungsId() == kRundBohle)
    {
        Fuelle(29, merke);
        Fuelle(30, merke);
        SetAnsicht(12);
        return;
    }
    if (pHolz->GetBenutzerBezeichnung() == kKantenSparren)
    {
        ZeigeEinzelstab(ID_EINZELSTAB_3D, pHolz);
        return;
    }
    const bool bKehle = pHolz->GetBenutzerBezeichnung() == kKehlBalken;
    const std::vector<int> bereiche = bKehle ? std::vector<int>{9, 10, 11, 12} : std::vector<int>{6, 7, 8};
    for (int nBereich : bereiche)
        Fuelle(nBereich, merke);
    Zeige(5, FALSE);
    m_nAktuellerBereich = bereiche.front();
    for (int nBereich : bereiche)
        Zeige(nBereich, TRUE);
    Verbinde(bKehle ? 9 : 7);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::BaueGaupe(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CGaupe>*>(const_cast<CWZBase*>(&tool));
    const std::vector<CGaupe*> gaupen = pWahl ? pWahl->GetAuswahlObjekte() : std::vector<CGaupe*>{};
    if (gaupen.empty())
        return;
    CGaupe* pGaupe = gaupen.front();
    Abwaehlen(pGaupe);
    Zeige(13, FALSE);
    const int nBereich = HatFirst(pGaupe->m_Art) ? 14 : 15;
    Fuelle(nBereich, [&](CArbeitsZeichnung& z) { z.MerkeGaupe(pGaupe); });
    Zeige(nBereich, TRUE);
    m_nAktuellerBereich = nBereich;
    Verbinde(nBereich, false);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::BauePfettenplan(const CWZBase& tool)
{
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(const_cast<CWZBase*>(&tool));
    const std::vector<CTraegerFlaeche*> flaechen =
        pWahl ? pWahl->GetAuswahlObjekte() : std::vector<CTraegerFlaeche*>{};
    Fuelle(23, [&](CArbeitsZeichnung& z)
           { std::ranges::for_each(flaechen, [&](CTraegerFlaeche* p) { z.MerkeTraegerFlaeche(p); }); });
    SetAnsicht(9);
}

void CBlattZeichnungen::BaueKaempfer(const CWZBase& tool)
{
    const std::vector<CHolz*> hoelzer = GewaehlteHoelzer(tool);
    if (hoelzer.empty())
        return;
    // The cleat drawing arranges its details in its own variant.
    const auto merke = [&](CArbeitsZeichnung& z) { z.MerkeHolz(hoelzer.front()); };
    Fuelle(28, merke, 1);
    SetAnsicht(11);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattZeichnungen::BaueStrebenbock(const CWZBase& tool)
{
    const std::vector<CStrebenBock*> boecke = Gewaehlt<CStrebenBock>(tool);
    if (boecke.empty())
        return;
    CStrebenBock* pBock = boecke.front();
    m_pAktuellesHolz = pBock->GetErstesHolz();
    for (int nBereich : {34, 35})
        if (auto* pZeichnung = dynamic_cast<CZeichnungBockP*>(Zeichnung(nBereich)))
        {
            pZeichnung->ResetGO();
            pZeichnung->MerkeStrebenBock(pBock);
            pZeichnung->m_bZweiteAnsicht = nBereich == 35;
        }
    if (auto* pLegende = dynamic_cast<CZeichnungStrebenbockLegende*>(Zeichnung(kBockLegende)))
        pLegende->SetStrebenBock(pBock);
    if (CArbeitsZeichnung* pIcon = Zeichnung(kBockIcon))
    {
        pIcon->ResetGO();
        pIcon->MerkeStrebenBock(pBock);
    }
    SetAnsicht(15);
}

void CBlattZeichnungen::BaueDachflaechenprofil(const CWZBase& tool)
{
    const std::vector<CDataBaseObject*> objekte = Gewaehlt<CDataBaseObject>(tool);
    if (!objekte.empty())
        if (auto* pHolz = dynamic_cast<CHolz*>(objekte.front()))
            m_pAktuellesHolz = pHolz;
    if (!m_pAktuellesHolz)
        return;
    CHolz* pHolz = m_pAktuellesHolz;
    Fuelle(4, [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); });
    Fuelle(2, [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); });
    SetAnsicht(16);
}

void CBlattZeichnungen::FuelleEinzelstab(bool b3D, CHolz* pHolz)
{
    const std::vector<int> bereiche =
        b3D ? std::vector<int>{24, 25, 26} : std::vector<int>{17, 18, 19, 20, 21};
    for (int nBereich : bereiche)
        Fuelle(nBereich, [&](CArbeitsZeichnung& z) { z.MerkeHolz(pHolz); });
}

void CBlattZeichnungen::ZeigeEinzelstab(UINT nBefehl, CHolz* pHolz)
{
    if (!pHolz || !pHolz->GetKoerper())
        return;
    m_pAktuellesHolz = pHolz;
    const bool b3D = nBefehl == ID_EINZELSTAB_3D;
    FuelleEinzelstab(b3D, pHolz);
    SetAnsicht(b3D ? 10 : 7);
}

void CBlattZeichnungen::SetSchwellenplan(bool bMaschine, const CString& geschoss)
{
    m_strSchwellenplanGeschoss = geschoss;
    auto* pPlan = dynamic_cast<CZeichnungSchwellenplan*>(Zeichnung(36));
    if (!pPlan)
        return;
    pPlan->m_bMaschine = bMaschine;
    CGeschoss* pGeschoss = nullptr;
    if (CBauvorhaben* pProjekt = GetBauvorhaben())
    {
        CRefObjectArray<CGeschoss> geschosse;
        pProjekt->GetGeschosse(geschosse, FALSE);
        for (int i = geschosse.m_nBase; i <= geschosse.GetUpperBound(); ++i)
            if (geschosse.GetAt(i)->GetName() == geschoss)
                pGeschoss = geschosse.GetAt(i);
    }
    pPlan->Fuelle(pGeschoss);
}

bool CBlattZeichnungen::IsSchwellenplanMaschine() const
{
    const auto* pPlan = dynamic_cast<const CZeichnungSchwellenplan*>(Zeichnung(36));
    return pPlan && pPlan->m_bMaschine;
}

// ---- the narrowing of the picks

bool CBlattZeichnungen::RichtungenParallel(double a, double b)
{
    const double d = NormalizeAngle(2.0 * (a - b));
    return IsZero(d) || IsZero(kZweiPi - d);
}

void CBlattZeichnungen::DTCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int)
{
    if (!pObjekt || !nGewaehlt)
        return;
    if (tool.GetToolID() == ID_SPARRENPROFIL)
        EngeSparrenprofilEin(tool, pObjekt);
    else if (tool.GetToolID() == ID_PFETTENPLAN)
        EngePfettenplanEin(tool, pObjekt);
}

void CBlattZeichnungen::EngeSparrenprofilEin(const CWZBase& tool, CGraphObj* pObjekt)
{
    auto* pWahl = dynamic_cast<CObjektWahl*>(const_cast<CWZBase*>(&tool));
    auto* pHolz = dynamic_cast<CHolz*>(pObjekt->GetRootObjekt());
    if (!pWahl || !pHolz)
        return;
    if (m_pAktuellesHolz && pHolz != m_pAktuellesHolz)
        return;
    if (pHolz == m_pAktuellesHolz)
    {
        // The same member again: the first picked object that is selected becomes the current one.
        const std::vector<CDataBaseObject*> gewaehlt = pWahl->GetAuswahlObjekte();
        CHolz* pNeu = nullptr;
        for (CDataBaseObject* pGewaehlt : gewaehlt)
            if (auto* p = dynamic_cast<CHolz*>(pGewaehlt);
                p && !pNeu && (p->GetGesamtStatus(CGraphObjDaten::GO_AUSGEWAEHLT)))
                pNeu = p;
        if (!pNeu && !gewaehlt.empty())
            pNeu = dynamic_cast<CHolz*>(gewaehlt.back());
        m_pAktuellesHolz = pNeu;
        return;
    }
    m_pAktuellesHolz = pHolz;
    const CTraegerFlaeche* pErste = ErsteTraegerFlaeche(*pHolz);
    if (pHolz->GetBezeichnungsId() == kSparren)
    {
        const double dErste = pErste ? pErste->GetRichtung() : 0.0;
        for (CDataBaseObject* pKandidat : pWahl->GetKandidaten())
        {
            const auto* pAnderes = dynamic_cast<const CHolz*>(pKandidat);
            const CTraegerFlaeche* pFlaeche = pAnderes ? ErsteTraegerFlaeche(*pAnderes) : nullptr;
            if (pFlaeche && pErste && !RichtungenParallel(pFlaeche->GetRichtung(), dErste))
                pWahl->EntferneObjekt(pKandidat);
        }
        for (CStrebenBock* pBock : FreieStrebenboecke())
            for (CHolz* pBockHolz : HoelzerDesBocks(*pBock))
                pWahl->AddObjekt(pBockHolz, pBock, FALSE, TRUE);
        return;
    }
    const CGaupe* pGrund = pErste ? pErste->GetHausGrund() : nullptr;
    for (CDataBaseObject* pKandidat : pWahl->GetKandidaten())
    {
        const auto* pAnderes = dynamic_cast<const CHolz*>(pKandidat);
        const CTraegerFlaeche* pFlaeche = pAnderes ? ErsteTraegerFlaeche(*pAnderes) : nullptr;
        if (!pFlaeche)
            continue;
        const bool bAndererGrund = pFlaeche->GetHausGrund() != pGrund;
        const bool bAndereWand = !bAndererGrund && pFlaeche->GetArt() == 5 && pFlaeche != pErste;
        if (bAndererGrund || bAndereWand)
            pWahl->EntferneObjekt(pKandidat);
    }
}

void CBlattZeichnungen::EngePfettenplanEin(const CWZBase& tool, CGraphObj*)
{
    auto* pWahl = dynamic_cast<CWZFlaechenAuswahl<CTraegerFlaeche>*>(const_cast<CWZBase*>(&tool));
    if (!pWahl || m_pErsteFlaeche)
        return;
    const std::vector<CTraegerFlaeche*> gewaehlt = pWahl->GetAuswahlObjekte();
    if (gewaehlt.empty())
        return;
    m_pErsteFlaeche = gewaehlt.front();
    const double dErste = m_pErsteFlaeche->GetRichtung();
    for (CTraegerFlaeche* pFlaeche : pWahl->GetKandidaten())
        if (!RichtungenParallel(pFlaeche->GetRichtung(), dErste))
            pWahl->EntferneObjekt(pFlaeche);
}

// ---- the commands of the single-member views

BOOL CBlattZeichnungen::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (nID == ID_NACHBAR_FLAECHEN || nID == ID_NACHBAR_HOELZER)
    {
        if (nCode == CN_UPDATE_COMMAND_UI)
        {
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
    const auto* pEinzelstab = dynamic_cast<const CZeichnungEinzelstab*>(Zeichnung(m_nAktuellerBereich));
    if (!pEinzelstab)
        return false;
    return (nID == ID_NACHBAR_FLAECHEN ? pEinzelstab->m_bNachbarFlaechen : pEinzelstab->m_bNachbarHoelzer) !=
           FALSE;
}

void CBlattZeichnungen::OnNachbarSchalter(UINT nID)
{
    if (m_nAktuellerBereich != 17 && m_nAktuellerBereich != 24)
        return;
    for (int i = 0; i < GetBereichAnzahl(); ++i)
        if (auto* pEinzelstab = dynamic_cast<CZeichnungEinzelstab*>(Zeichnung(i)))
        {
            BOOL& schalter =
                nID == ID_NACHBAR_FLAECHEN ? pEinzelstab->m_bNachbarFlaechen : pEinzelstab->m_bNachbarHoelzer;
            schalter = !schalter;
        }
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}
