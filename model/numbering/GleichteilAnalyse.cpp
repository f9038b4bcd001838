/*
 * Groups members by comparing each with the first member of the groups opened so far, which makes
 * a group number depend on the order of the input.
 */
#include "model/numbering/GleichteilAnalyse.h"

#include "model/members/Holz.h"

namespace
{
bool SindGleichteile(const CHolz& a, const CHolz& b)
{
    return a.GetBezeichnungsId() == b.GetBezeichnungsId() &&
           a.GetQuerschnittsText() == b.GetQuerschnittsText() && a.IstGleich(b);
}
} // namespace

std::vector<int> CGleichteilAnalyse::Gruppiere(const std::vector<CHolz*>& hoelzer)
{
    std::vector<int> gruppen(hoelzer.size(), 0);
    // The first member of each group stands for it.
    std::vector<std::size_t> vertreter;
    for (std::size_t i = 0; i < hoelzer.size(); ++i)
    {
        // A member without a body keeps 0 and opens no group, so IstGleich runs only between
        // members that have one.
        if (!hoelzer[i]->GetKoerper())
            continue;
        // Representatives at 0 and 2 give a member equal to the second g = 1, thus group 2.
        for (std::size_t g = 0; g < vertreter.size() && gruppen[i] == 0; ++g)
            if (SindGleichteile(*hoelzer[vertreter[g]], *hoelzer[i]))
                gruppen[i] = static_cast<int>(g) + 1;
        if (gruppen[i] == 0)
        {
            vertreter.push_back(i);
            gruppen[i] = static_cast<int>(vertreter.size());
        }
    }
    return gruppen;
}

std::unique_ptr<CGleichteilAnalyse> CGleichteilDienste::ErzeugeAnalyse() const
{
    return std::make_unique<CGleichteilAnalyse>();
}
