#include "model/groundplan/AenderungsVermerk.h"

#include "model/groundplan/GrundrissUmgebung.h"
#include "model/groundplan/HausGrund.h"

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
    CGrundrissUmgebung::Get().AnsichtenNachfuehren(vermerk);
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

namespace
{
void VermerkeFuerAnsichten(unsigned nArt, const CGeschoss* pGeschoss, const CHausGrund* pHausGrund)
{
    s_Offen.Vermerke(nArt, pGeschoss, pHausGrund);
    if (s_nOffeneBefehle == 0)
        ReicheVermerkWeiter();
}
} // namespace

void VermerkeAenderung(unsigned nArt, const CHausGrund* pHausGrund)
{
    VermerkeFuerAnsichten(nArt, pHausGrund ? pHausGrund->GetGeschoss() : nullptr, pHausGrund);
}

void VermerkeAenderung(unsigned nArt, const CGeschoss& geschoss)
{
    VermerkeFuerAnsichten(nArt, &geschoss, nullptr);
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
