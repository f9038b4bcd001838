// CTraufschalungsAusklingung: the eaves-boarding notch of older projects, which recorded for a member
// division the intervals along the eaves where the boarding was let into the rafters. Nothing makes
// it any more; a project that holds one reads it, lists it ("Boarding of eaves") and recomputes its
// members without a change of their bodies. A member deleted leaves only its entry.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Kante.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/machining/BaseBearbeitung.h"

#include <memory>
#include <vector>

class CTraufschalungsAusklingung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CTraufschalungsAusklingung)
public:
    static constexpr WORD kVersion = 1;
    // The highest version read; 1 and 2 are read alike.
    static constexpr WORD kHoechsteVersion = 2;

    // One boarding interval along its edge.
    struct SIntervall
    {
        double dVon = 0.0;
        double dBis = 0.0;
        std::unique_ptr<CKante> pKante;
    };

    // A machining of the building computation, of no division, without intervals.
    CTraufschalungsAusklingung();

    // "Boarding of eaves".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // The body stays as it is.
    BOOL ModifyKoerper(CBearbeitetesHolz*) override { return TRUE; }
    BOOL IstAusklingung() const override { return TRUE; }

    // The division the notch belongs to, which its cascade deletion reaches the rafter pattern by.
    CTeilungsBasis* GetTeilung() const { return m_pTeilung; }
    const std::vector<SIntervall>& GetIntervalle() const { return m_Intervalle; }

    // The machining's part, version 1: the division as an object reference, the number of
    // intervals (32-bit), per interval its start and end and its edge in the edge's own form. A
    // count beyond what the bytes left can hold is refused before anything is made.
    void Serialize(CArchive& ar) override;

private:
    CPtr<CTeilungsBasis> m_pTeilung;
    std::vector<SIntervall> m_Intervalle;
};
DECLARE_RUNTIME_CLASS_OF(CTraufschalungsAusklingung)
