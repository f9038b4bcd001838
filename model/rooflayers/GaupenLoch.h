// CGaupenLoch: the opening a dormer cuts into a layer: its contour is the dormer's roof face of the
// layer's roof body, unchanged.
#pragma once

#include "model/rooflayers/SchichtLoch.h"

class CDachFlaeche;

class CGaupenLoch : public CSchichtLoch
{
    DECLARE_SERIAL(CGaupenLoch)
public:
    CGaupenLoch() = default;
    // At the head of the list; the face is bound unless it is empty.
    CGaupenLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf, CDachFlaeche* pFlaeche);

    int GetArt() const override { return 1; }
    void BerechneKontur(BOOL bFlaechenLeeren) override;
    // A face of the roof planes that the dormer face comes from.
    BOOL PasstZu(const CTraegerFlaeche& flaeche) const override;
    CRefPointer<CFlaeche> GetKontur(const CTraegerFlaeche* pFlaeche) const override;
    CDachFlaeche* GetGaupenFlaeche() const { return m_pFlaeche; }

    // The opening's part, version 1, the dormer face.
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<CDachFlaeche> m_pFlaeche;
};
DECLARE_RUNTIME_CLASS_OF(CGaupenLoch)
