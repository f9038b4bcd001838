#include "model/services/AenderungsVermerk.h"

#include <exception>
#include <utility>

namespace
{
// The changes noted since the views were last brought up to date, and how many commands are open.
SAenderungsVermerk s_Offen;
int s_nOffeneBefehle = 0;

void ReicheVermerkWeiter()
{
    if (s_Offen.IsLeer())
        return;
    // Taken before the views see it: a view that fails leaves no stale note behind.
    const SAenderungsVermerk vermerk = std::exchange(s_Offen, {});
    CAnsichtenNachfuehrung::Get().AnsichtenNachfuehren(vermerk);
}
} // namespace

void SAenderungsVermerk::Vermerke(unsigned nArt, const CGeschoss* pInGeschoss, const CHausGrund* pInHausGrund)
{
    if (IsLeer())
    {
        pGeschoss = pInGeschoss;
        pHausGrund = pInHausGrund;
    }
    else
    {
        if (pGeschoss != pInGeschoss)
            pGeschoss = nullptr;
        if (pHausGrund != pInHausGrund)
            pHausGrund = nullptr;
    }
    nArten |= nArt;
}

void VermerkeAenderung(unsigned nArt, const CGeschoss* pGeschoss, const CHausGrund* pHausGrund)
{
    s_Offen.Vermerke(nArt, pGeschoss, pHausGrund);
    if (s_nOffeneBefehle == 0)
        ReicheVermerkWeiter();
}

void VermerkeAenderung(unsigned nArt, const CGeschoss& geschoss)
{
    VermerkeAenderung(nArt, &geschoss, nullptr);
}

CBefehlsKlammer::CBefehlsKlammer() : m_nAusnahmen(std::uncaught_exceptions())
{
    ++s_nOffeneBefehle;
}

CBefehlsKlammer::~CBefehlsKlammer() noexcept(false)
{
    if (--s_nOffeneBefehle == 0 && std::uncaught_exceptions() == m_nAusnahmen)
        ReicheVermerkWeiter();
}
