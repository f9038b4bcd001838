#include "model/members/Hoelzer.h"

#include "core/store/DataBase.h"
#include "core/store/SetIter.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

#include <algorithm>
#include <iterator>

namespace
{
struct CArtVorgabe
{
    UINT nArt;
    WORD wLayer;
    WORD wStift;
};

// By kind id, for the lookup.
constexpr CArtVorgabe kVorgaben[] = {
    {1152, 5, 3},   {1153, 8, 7},    {1154, 5, 3},    {1170, 26, 41},   {1172, 28, 34},  {1175, 12, 15},
    {1176, 12, 15}, {1180, 18, 9},   {1181, 29, 36},  {1182, 5, 11},    {1183, 19, 10},  {1188, 8, 7},
    {1189, 13, 14}, {1190, 13, 14},  {1191, 8, 7},    {1199, 20, 1199}, {1201, 30, 35},  {1202, 24, 12},
    {1203, 5, 3},   {1205, 25, 39},  {1206, 7, 8},    {1207, 7, 8},     {1208, 7, 8},    {1219, 38, 34},
    {1220, 38, 34}, {1297, 32, 38},  {1623, 39, 15},  {1624, 39, 15},   {1625, 39, 15},  {1717, 27, 40},
    {2143, 62, 3},  {2341, 58, 45},  {2357, 57, 45},  {2358, 59, 45},   {2359, 1, 45},   {2360, 1, 45},
    {2395, 58, 45}, {2499, 6, 2},    {2601, 66, 65},  {2622, 68, 63},   {3302, 28, 34},  {3303, 28, 34},
    {13176, 60, 0}, {13177, 61, 0},  {32803, 36, 45}, {32804, 37, 45},  {33997, 45, 53}, {34302, 46, 8},
    {40006, 6, 2},  {40015, 31, 42},
};
static_assert(std::is_sorted(std::begin(kVorgaben), std::end(kVorgaben),
                             [](const CArtVorgabe& a, const CArtVorgabe& b) { return a.nArt < b.nArt; }));

const CArtVorgabe* VorgabeVon(UINT nArt)
{
    const auto* pGefunden = std::lower_bound(std::begin(kVorgaben), std::end(kVorgaben), nArt,
                                             [](const CArtVorgabe& v, UINT n) { return v.nArt < n; });
    return pGefunden != std::end(kVorgaben) && pGefunden->nArt == nArt ? pGefunden : nullptr;
}

// The lists' kinds in list order; lists 9 and 10 take the trimmers and filling timbers by pattern.
struct CListe
{
    UINT nArten[2];
    UINT nAbfrage; // 0: the list cannot be asked for
};
constexpr CListe kListenArten[CHoelzer::kListen] = {
    {{40006, 0}, 0},      {{33997, 0}, 0},   {{1203, 0}, 0},    {{1206, 34302}, 0}, {{1202, 0}, 1202},
    {{1199, 1297}, 1199}, {{1205, 0}, 1205}, {{1170, 0}, 1170}, {{1717, 0}, 1717},  {{0, 0}, 1219},
    {{0, 0}, 1220},       {{1172, 0}, 1172}, {{1201, 0}, 1201}, {{1181, 0}, 1181},  {{2622, 0}, 2622},
};
constexpr int kListeWechsel = 9;
constexpr int kListeFuellHolz = 10;
} // namespace

WORD StandardLayerNachArt(UINT nArt)
{
    const CArtVorgabe* pVorgabe = VorgabeVon(nArt);
    return pVorgabe ? pVorgabe->wLayer : 1;
}

WORD StandardStiftNachArt(UINT nArt)
{
    const CArtVorgabe* pVorgabe = VorgabeVon(nArt);
    return pVorgabe ? pVorgabe->wStift : 0;
}

CHoelzer* CHoelzer::GetInstanz()
{
    static CHoelzer s_instanz;
    return &s_instanz;
}

int CHoelzer::ListeVon(const CHolz& holz)
{
    const UINT nArt = holz.GetBezeichnungsId();
    for (int i = 0; i < kListen; ++i)
        for (const UINT n : kListenArten[i].nArten)
            if (n != 0 && n == nArt)
                return i;
    const CHolzMuster* pMuster = holz.GetMuster();
    if (KindCast<const CWechsel>(pMuster))
        return kListeWechsel;
    if (KindCast<const CFuellHolz>(pMuster))
        return kListeFuellHolz;
    return -1;
}

void CHoelzer::Leeren()
{
    for (std::vector<CHolz*>& liste : m_listen)
        liste.clear();
}

void CHoelzer::Aktualisiere()
{
    Leeren();
    CHashSetIter iter(GetDataBase());
    while (CRefObject* pObjekt = iter.GetNext())
    {
        auto* pHolz = KindCast<CHolz>(pObjekt);
        if (!pHolz || !pHolz->GetKoerper())
            continue;
        const int nListe = ListeVon(*pHolz);
        if (nListe >= 0)
            m_listen[nListe].push_back(pHolz);
    }
}

void CHoelzer::SammleHoelzer(CRefObjectArray<CHolz>& ziel, UINT nArt, const CKennungsObject* pKennung,
                             const CGeschoss* pGeschoss) const
{
    const auto* pListe =
        std::find_if(std::begin(kListenArten), std::end(kListenArten),
                     [nArt](const CListe& liste) { return liste.nAbfrage != 0 && liste.nAbfrage == nArt; });
    if (pListe == std::end(kListenArten))
        return;
    const std::vector<CHolz*>& hoelzer = m_listen[pListe - std::begin(kListenArten)];
    for (auto it = hoelzer.rbegin(); it != hoelzer.rend(); ++it)
    {
        CHolz* pHolz = *it;
        if (pHolz->IstWerkstoff2())
            continue;
        if (pKennung)
        {
            CTraegerFlaeche* pErste = nullptr;
            CTraegerFlaeche* pZweite = nullptr;
            if (const CBasePosition* pPosition = pHolz->GetPosition())
                pPosition->GetTraegerFlaechen(pErste, pZweite);
            for (const CTraegerFlaeche* pFlaeche : {pErste, pZweite})
                if (pFlaeche && pFlaeche->GetKennungsObjekt() == pKennung)
                {
                    ziel.Add(pHolz);
                    break;
                }
        }
        else if (!pGeschoss || pHolz->GehoertZuGeschoss(pGeschoss))
            ziel.Add(pHolz);
    }
}
