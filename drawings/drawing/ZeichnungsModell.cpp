#include "drawings/drawing/ZeichnungsModell.h"

#include <utility>

namespace
{
const CZeichnungsModell s_Ohne;
const CZeichnungsModell* s_pModell = nullptr;
} // namespace

const CZeichnungsModell& CZeichnungsModell::Get()
{
    return s_pModell ? *s_pModell : s_Ohne;
}

const CZeichnungsModell* CZeichnungsModell::Install(const CZeichnungsModell* pModell)
{
    return std::exchange(s_pModell, pModell);
}
