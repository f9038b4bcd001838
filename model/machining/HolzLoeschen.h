// CHolzLoeschen: the deletion of members that the building computation makes and would make again.
// It hides its members instead: every recomputation applies it and hides them anew, the member
// applies nothing after it, and deleting the machining shows them again. One deletion may hold
// several members.
#pragma once

#include "model/machining/BaseBearbeitung.h"

#include <vector>

class CHolzLoeschen : public CBaseBearbeitung
{
    DECLARE_SERIAL(CHolzLoeschen)
public:
    static constexpr WORD kVersion = 1;

    // The form a project load makes: no members, outside the store.
    CHolzLoeschen() = default;
    // Shows the members again while the building computation is switched on.
    ~CHolzLoeschen() override;

    // Deletes the members with one machining, which enters the project store; each is recomputed
    // with its machinings.
    static CRefPointer<CHolzLoeschen> Loesche(const std::vector<CBearbeitetesHolz*>& hoelzer, int nUser);

    // "Timber deleted".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // Hides the member, then recomputes the members its joints join it to, so that their cuts are
    // made against a member without a body.
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;

    // The machining's part, then version 1: a reserved 32-bit word (0).
    void Serialize(CArchive& ar) override;

private:
    LONG m_nReserve = 0;
};
DECLARE_RUNTIME_CLASS_OF(CHolzLoeschen)
