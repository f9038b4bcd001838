/*
 * Presents the model's storeys to the storey bar as CBarStorey objects. Each lookup asks the
 * project for a CGeschoss and passes the answer through Eintrag, which keeps one wrapper per
 * storey address in m_Eintraege and hands out a raw pointer to it. The map owns the wrappers, so
 * callers must not delete them. A null project gives an empty list or null.
 */
#include "app/document/DocumentStoreys.h"

#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"

// Reads and writes go straight to the storey; nothing is cached here. Once m_pGeschoss is null,
// the getters answer empty, false or 0 and the setters do nothing.
class CProjektGeschosse::CEintrag : public CBarStorey
{
public:
    explicit CEintrag(CGeschoss* pGeschoss) : m_pGeschoss(pGeschoss) {}

    CGeschoss* GetGeschoss() const { return m_pGeschoss; }

    CString GetName() const override { return m_pGeschoss ? m_pGeschoss->GetName() : CString(); }
    bool IsDachgrund() const override { return m_pGeschoss && m_pGeschoss->IsDachgrund(); }
    int GetHausGrundAnzahl() const override { return m_pGeschoss ? m_pGeschoss->GetAnzahlHausGruende() : 0; }
    int GetEditFlag() const override { return m_pGeschoss && m_pGeschoss->m_bBearbeiten ? 1 : 0; }
    // Any non-zero value counts as set, so writing 5 reads back as 1.
    void SetEditFlag(int nEdit) override
    {
        if (m_pGeschoss)
            m_pGeschoss->m_bBearbeiten = nEdit != 0;
    }
    int GetShowFlag() const override { return m_pGeschoss && m_pGeschoss->m_bAnzeigen ? 1 : 0; }
    void SetShowFlag(int nShow) override
    {
        if (m_pGeschoss)
            m_pGeschoss->m_bAnzeigen = nShow != 0;
    }
    bool HatWandTraeger() const override { return m_pGeschoss && m_pGeschoss->HatWandTraeger(); }
    bool HatBalkenlagenTraeger() const override { return m_pGeschoss && m_pGeschoss->HatBalkenlage(); }

private:
    CPtr<CGeschoss> m_pGeschoss;
};

CProjektGeschosse::CProjektGeschosse() = default;

// Defined here, where CEintrag is complete, because destroying the map's unique_ptrs needs the
// full type.
CProjektGeschosse::~CProjektGeschosse() = default;

CBarStorey* CProjektGeschosse::Eintrag(CGeschoss* pGeschoss)
{
    if (!pGeschoss)
        return nullptr;
    std::unique_ptr<CEintrag>& pEintrag = m_Eintraege[pGeschoss];
    // A storey that died left its entry empty; a new one at its address gets a new entry.
    if (!pEintrag || pEintrag->GetGeschoss() != pGeschoss)
        pEintrag = std::make_unique<CEintrag>(pGeschoss);
    return pEintrag.get();
}

std::vector<CBarStorey*> CProjektGeschosse::GetGeschosse(CBauvorhaben* pProject, bool bWithHeightSections)
{
    std::vector<CBarStorey*> geschosse;
    if (!pProject)
        return geschosse;
    CRefObjectArray<CGeschoss> alle;
    pProject->GetGeschosse(alle, bWithHeightSections);
    // The first index is m_nBase, not necessarily 0, and GetUpperBound is itself a valid index,
    // hence the <=.
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
        geschosse.push_back(Eintrag(alle.GetAt(i)));
    return geschosse;
}

CBarStorey* CProjektGeschosse::FindeGeschoss(CBauvorhaben* pProject, const CString& name)
{
    // A null answer from the model passes through Eintrag as null.
    return pProject ? Eintrag(pProject->FindeGeschoss(name)) : nullptr;
}

CBarStorey* CProjektGeschosse::GetDachgrundGeschoss(CBauvorhaben* pProject)
{
    return pProject ? Eintrag(pProject->GetDachgrundGeschoss()) : nullptr;
}

CBarStorey* CProjektGeschosse::NeuesGeschoss(CBauvorhaben* pProject, const CString& name)
{
    return pProject ? Eintrag(pProject->NeuesGeschoss(name, 0.0, 0.0, 0.0, 0.0)) : nullptr;
}
