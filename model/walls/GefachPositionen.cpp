// The bay's list of its positions, with its stored form.
#include "model/carriers/GefachPositionen.h"

#include "core/ReadObjectOf.h"
#include "model/walls/Gefach.h"

#include <algorithm>

CGefachPositionen::CGefachPositionen() = default;
CGefachPositionen::~CGefachPositionen() = default;

int CGefachPositionen::GetAnzahl() const
{
    return static_cast<int>(std::count_if(m_Positionen.begin(), m_Positionen.end(),
                                          [](const CPtr<CGefachPosition>& p) { return p != nullptr; }));
}

CGefachPosition* CGefachPositionen::GetAt(int i) const
{
    for (CGefachPosition* pPosition : m_Positionen)
        if (pPosition != nullptr && i-- == 0)
            return pPosition;
    return nullptr;
}

void CGefachPositionen::OhneGegangene()
{
    std::erase_if(m_Positionen, [](const CPtr<CGefachPosition>& p) { return p == nullptr; });
}

void CGefachPositionen::Add(CGefachPosition* pPosition)
{
    OhneGegangene();
    if (pPosition != nullptr &&
        std::find(m_Positionen.begin(), m_Positionen.end(), pPosition) == m_Positionen.end())
        m_Positionen.emplace_back(pPosition);
}

void CGefachPositionen::Entferne(const CGefachPosition* pPosition)
{
    OhneGegangene();
    if (const auto it = std::find(m_Positionen.begin(), m_Positionen.end(), pPosition);
        it != m_Positionen.end())
        m_Positionen.erase(it);
}

void CGefachPositionen::Serialize(CArchive& ar)
{
    OhneGegangene();
    if (ar.IsStoring())
    {
        ar.WriteCount(m_Positionen.size());
        for (const CGefachPosition* pPosition : m_Positionen)
            ar.WriteObject(pPosition);
        return;
    }
    const DWORD_PTR nAnzahl = ar.ReadCount();
    ar.CheckCountFits(nAnzahl, sizeof(WORD));
    // A position read in full here has entered the list already, perhaps before one that comes
    // first in the record: the record's order holds, and one that entered without being listed
    // keeps its place after those listed. The null tag holds no place.
    std::vector<CPtr<CGefachPosition>> gelesen;
    const auto nimm = [&](CGefachPosition* pPosition)
    {
        if (pPosition != nullptr && std::find(gelesen.begin(), gelesen.end(), pPosition) == gelesen.end())
            gelesen.emplace_back(pPosition);
    };
    for (DWORD_PTR n = 0; n < nAnzahl; ++n)
        nimm(ReadObjectOf<CGefachPosition>(ar));
    for (CGefachPosition* pPosition : m_Positionen)
        nimm(pPosition);
    m_Positionen = std::move(gelesen);
}
