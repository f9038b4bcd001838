// CFensterLoch: the opening a roof window cuts into a layer: the window's hole outline in its
// carrier plane, raised to the layer's level and widened at the edges the window cuts plumb
// (BerechneKontur).
#pragma once

#include "model/rooflayers/SchichtLoch.h"

class CFensterLoch : public CSchichtLoch
{
    DECLARE_SERIAL(CFensterLoch)
public:
    CFensterLoch() = default;
    // At the head of the list, the window bound and its contour computed.
    CFensterLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf, CAuswechslung* pFenster);

    // Every roof window for null; else whether the window's carrier plane has an identity record
    // all of whose identity objects the given one holds.
    BOOL LiegtAuf(const CTraegerKennung* pKennung) const override;
    int GetArt() const override { return 2; }
    CAuswechslung* GetQuelle() const override { return m_pFenster; }
    void BerechneKontur(BOOL bFlaechenLeeren) override;
    // Without an identity record: the window aligned to the tile layer's plane over its carrier
    // plane, or to the carrier plane's own. With one the window would follow that record's tile
    // course, which no course answers yet: FALSE.
    BOOL PasseFensterAn(const CTraegerKennung* pKennung) override;
    // A face in the contour's plane, facing the same side.
    BOOL PasstZu(const CTraegerFlaeche& flaeche) const override;
    CRefPointer<CFlaeche> GetKontur(const CTraegerFlaeche* pFlaeche) const override;

    // Version 2: the opening's part, the contour, the roof window. Version 1 named a window of
    // another kind, which is read and dropped.
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<CFlaeche> m_pKontur;
    CPtr<CAuswechslung> m_pFenster;
};
DECLARE_RUNTIME_CLASS_OF(CFensterLoch)
