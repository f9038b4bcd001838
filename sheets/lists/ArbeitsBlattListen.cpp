/*
 * Builds the three fixed areas of a block list and turns its output blocks into one table.
 * ErzeugeTabelle has the derived list make its blocks, strings their lines together and hands them
 * to the table once. Icon areas follow the fixed ones by index, which EntferneIconBereiche relies
 * on.
 */
#include "sheets/lists/ArbeitsBlattListen.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr DWORD kMitRahmen = CArbeitsBereich::BEREICH_RAHMEN | CArbeitsBereich::BEREICH_ZOOM;
} // namespace

// Appends without clearing the target, so that ErzeugeTabelle can gather all blocks in one array.
// A block with 2 empty lines and 3 lines of text adds 5 entries.
void CAusgabeBlock::HaengeZeilenAn(CStringArray& ziel) const
{
    for (int i = 0; i < m_nLeerzeilen; ++i)
        ziel.Add(CString());
    for (int i = 0; i < m_Zeilen.GetSize(); ++i)
        ziel.Add(m_Zeilen.GetAt(i));
}

IMPLEMENT_DYNAMIC(CArbeitsBlatt_Listen_Base, CListenBlatt)

CArbeitsBlatt_Listen_Base::CArbeitsBlatt_Listen_Base(CZeichnung_Listen_Base* pZeichnung,
                                                     const CString& strFormat, int nKopfArt, int nFussArt,
                                                     int nKoerperArt)
    : m_nKopfArt(nKopfArt), m_nFussArt(nFussArt), m_nKoerperArt(nKoerperArt)
{
    m_pZeichnung = pZeichnung;
    m_strFormat = strFormat;
    const double u = TextHoehe(4);
    if (CArbeitsBereich* pKopf =
            ErzeugeBereich(kBereichKopf, nKopfArt, kMitRahmen, 0.02, -0.03, -0.01, -0.01))
        pKopf->SetBlattRechteck(0.02, -(0.01 + 3 * u), -0.01, -0.01);
    ErzeugeBereich(kBereichFuss, nFussArt, kMitRahmen, 0.02, 0.01, -0.01, 1.5 * u + 0.01);
    ErzeugeBereich(kBereichKoerper, nKoerperArt, CArbeitsBereich::BEREICH_ZOOM, 0.02, 3.5 * u + 0.01, -0.01,
                   -(0.01 + 5 * u));
}

CArbeitsBlatt_Listen_Base::~CArbeitsBlatt_Listen_Base() = default;

void CArbeitsBlatt_Listen_Base::AktiviereBereiche()
{
    for (int k : {kBereichKopf, kBereichKoerper, kBereichFuss})
        if (CArbeitsBereich* pBereich = GetBereich(k))
            pBereich->SetAktiv(TRUE);
}

void CArbeitsBlatt_Listen_Base::VorExport()
{
    OnUpdate(nullptr, kHinweisSofort | kHinweisMittelpunkt, nullptr);
}

void CArbeitsBlatt_Listen_Base::EntferneIconBereiche()
{
    // Taking the last area each time leaves the indexes of the fixed areas alone. The loop ends
    // only because RemoveBereich lowers the count.
    while (GetBereichAnzahl() > kErsterIconBereich)
        RemoveBereich(GetBereich(GetBereichAnzahl() - 1));
}

int CArbeitsBlatt_Listen_Base::GanzeZeilen(double dHoehe, double dZeile)
{
    // In floating point 0.3 / 0.1 falls just short of 3 and would be cut to 2; the tolerance makes
    // it 3. A pitch of 0 or less gives one line.
    constexpr double kToleranz = 1e-9;
    return dZeile > 0.0 ? std::max(1, static_cast<int>(std::floor(dHoehe / dZeile + kToleranz))) : 1;
}

void CArbeitsBlatt_Listen_Base::ErzeugeTabelle()
{
    if (m_bTabelleErzeugt)
        return;
    ErzeugeListe();
    if (m_bTabelleErzeugt)
        return;
    CStringArray zeilen;
    for (const auto& pBlock : m_Bloecke)
        pBlock->HaengeZeilenAn(zeilen);
    m_pTabelle->Setzen(m_strFormat, zeilen, 1.0, 1.5);
    m_bTabelleErzeugt = TRUE;
}
