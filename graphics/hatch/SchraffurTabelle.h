// The application's hatch patterns, by kind: a pattern is a list of line families. The application
// installs its table; without one there are no patterns and every hatch is empty.
#pragma once

#include "core/ScopedInstall.h"
#include "graphics/hatch/HatchLine.h"

#include <vector>

using CHatch = std::vector<CHatchLine>;

class CSchraffurTabelle : public CInstallierbar<const CSchraffurTabelle>
{
public:
    // Hatch kinds beside the table's indices: no fill, the solid fill and the insulation symbol.
    static constexpr int kKeine = 0;
    static constexpr int kVoll = 100;
    static constexpr int kDaemmung = 20;

    CSchraffurTabelle() = default;
    explicit CSchraffurTabelle(std::vector<CHatch> muster) : m_Muster(std::move(muster)) {}
    virtual ~CSchraffurTabelle() = default;

    // The pattern of the kind; a kind outside the table gives entry 0, an empty table no families.
    const CHatch& GetSchraffur(int nArt) const;
    int GetAnzahl() const { return static_cast<int>(m_Muster.size()); }

private:
    std::vector<CHatch> m_Muster;
};
