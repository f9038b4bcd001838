// CKanten: the edge machining, which turns a member onto its next edge. Made, it turns the
// cross-section of the member's pattern by a quarter turn and has the computation build the member
// anew; deleted while the computation is on, it turns the section back. It cuts nothing: it stays
// in the member's machining list as the record of the turn. A loaded one turns nothing, as the
// stored section carries the turn already.
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Int.h"

class Dimension;

class CKanten : public CBaseBearbeitung
{
    DECLARE_SERIAL(CKanten)
public:
    // For reading.
    CKanten();
    // Enters the store and the member and turns the member's cross-section once.
    explicit CKanten(CBearbeitetesHolz& holz);
    ~CKanten() override;

    CBearbeitetesHolz* GetHolz() const { return m_pHolz; }

    // "Holzstab/Stab umkanten\numkanten".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    BOOL IstKanten() const override { return TRUE; }

    // The machining's part, version 2 (1 read): the member as an object reference, then the turn
    // count; version 1 holds the count alone.
    void Serialize(CArchive& ar) override;

private:
    Int m_Kantenzahl{1};
    CPtr<CBearbeitetesHolz> m_pHolz;
    // The section this machining turned; after a load, the member's pattern's.
    CRefPointer<Dimension> m_pQuerschnitt;
};
DECLARE_RUNTIME_CLASS_OF(CKanten)
