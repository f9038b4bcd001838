// CKaminLoch: the opening a chimney cuts into a layer: the chimney's outline made horizontal, and on
// each face that outline moved plumb into the face's plane.
#pragma once

#include "model/rooflayers/SchichtLoch.h"

class CKaminLoch : public CSchichtLoch
{
    DECLARE_SERIAL(CKaminLoch)
public:
    CKaminLoch() = default;
    // At the head of the list, the chimney bound and its outline computed.
    CKaminLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf, CAuswechslung* pKamin);

    int GetArt() const override { return 3; }
    CAuswechslung* GetQuelle() const override { return m_pKamin; }
    void BerechneKontur(BOOL bFlaechenLeeren) override;
    // The horizontal outline for null; on a face, the outline moved plumb into its plane, facing
    // the face's side; null on a vertical face or one without a plane.
    CRefPointer<CFlaeche> GetKontur(const CTraegerFlaeche* pFlaeche) const override;

    // The opening's part, version 1, the horizontal outline, the chimney.
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<CFlaeche> m_pKontur;
    CPtr<CAuswechslung> m_pKamin;
};
DECLARE_RUNTIME_CLASS_OF(CKaminLoch)
