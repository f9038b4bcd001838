// The roof-timber sheet's shoring commands: a post's or a stud brace's value changed under them is
// answered by the shoring the sheet edits, through the sheet's one query; under any other command,
// with the sheet closed or without a shoring, the pattern answers itself.
#include "model/positions/HolzBlattAuswahl.h"
#include "model/positions/Pfosten.h"
#include "model/walls/Band.h"

#include "sprache/common/ids/BraceIds.h"
#include "sprache/common/ids/ComputationIds.h"

#include <gtest/gtest.h>

#include <functional>

namespace abstuetzung_weitergabe_test
{
namespace
{
// The shoring in the sheet's edit: it notes the value and refuses it.
class FAbstuetzung : public CDialogTarget
{
public:
    bool OnUpdateDataItemEx(UINT nValueId, int, int, int& nResult) override
    {
        m_nWert = nValueId;
        nResult = -1;
        return false;
    }
    UINT m_nWert = 0;
};

class FHolzBlatt : public CHolzBlattAuswahl
{
public:
    BOOL IstOffen() const override { return m_bOffen; }
    CDialogTarget* GetAbstuetzungInBearbeitung() const override { return m_pAbstuetzung; }
    BOOL m_bOffen = TRUE;
    CDialogTarget* m_pAbstuetzung = nullptr;
    CScopedInstall<CHolzBlattAuswahl> m_Install{this};
};

struct Fall
{
    const char* pszName;
    UINT nBefehl;
    bool bOffen, bAbstuetzung;
    bool bWeiter;
};
constexpr Fall kFaelle[] = {
    {"new shoring", ID_ABSTUETZUNG_EINGABE, true, true, true},
    {"edit shoring", ID_ABSTUETZUNG_BEARBEITEN, true, true, true},
    {"no shoring in the edit", ID_ABSTUETZUNG_EINGABE, true, false, false},
    {"the sheet closed", ID_ABSTUETZUNG_BEARBEITEN, false, true, false},
    {"another command", ID_BAENDER_BEARBEITEN, true, true, false},
};

TEST(AbstuetzungWeitergabe, TheShoringCommandsHandTheChangeToTheShoringInTheEdit)
{
    FAbstuetzung abstuetzung;
    FHolzBlatt blatt;
    const CRefPointer<CPfosten> pPfosten(new CPfosten(FALSE));
    const CRefPointer<CBand> pBand(new CBand);
    // How each pattern learns the command: the post from its dialog, the brace from the context.
    const struct
    {
        const char* pszName;
        std::function<bool(UINT nBefehl, int& nErgebnis)> aendere;
    } muster[] = {
        {"post",
         [&](UINT nBefehl, int& nErgebnis)
         {
             pPfosten->SetDialogBefehl(nBefehl);
             return pPfosten->OnUpdateDataItemEx(IDS_PFOSTEN_VERSATZ, 0, 0, nErgebnis);
         }},
        {"stud brace", [&](UINT nBefehl, int& nErgebnis)
         { return pBand->OnUpdateDataItemEx(IDS_PFOSTEN_VERSATZ, static_cast<int>(nBefehl), 0, nErgebnis); }},
    };
    for (const Fall& fall : kFaelle)
    {
        blatt.m_bOffen = fall.bOffen;
        blatt.m_pAbstuetzung = fall.bAbstuetzung ? &abstuetzung : nullptr;
        EXPECT_EQ(blatt.GetAbstuetzungFuer(fall.nBefehl), fall.bWeiter ? &abstuetzung : nullptr)
            << fall.pszName;
        for (const auto& m : muster)
        {
            abstuetzung.m_nWert = 0;
            int nErgebnis = 0;
            const bool bAntwort = m.aendere(fall.nBefehl, nErgebnis);
            EXPECT_EQ(bAntwort, !fall.bWeiter)
                << m.pszName << ", " << fall.pszName << ": the shoring's answer";
            EXPECT_EQ(nErgebnis, fall.bWeiter ? -1 : 1) << m.pszName << ", " << fall.pszName;
            EXPECT_EQ(abstuetzung.m_nWert, fall.bWeiter ? static_cast<UINT>(IDS_PFOSTEN_VERSATZ) : 0u)
                << m.pszName << ", " << fall.pszName;
        }
    }
    EXPECT_EQ(pPfosten->EndData(0, nullptr), 1);
}
} // namespace
} // namespace abstuetzung_weitergabe_test
