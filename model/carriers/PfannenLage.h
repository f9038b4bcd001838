// CPfannenLage: the tile layout laid on the faces of one carrier identification, which the
// identification owns and stores with itself. Its rows and tiles will be the roof layers'; so far
// the record only learns that its faces changed.
#pragma once

#include "core/RefObject.h"

class CPfannenLage : public CRefObject
{
    DECLARE_SERIAL(CPfannenLage)
public:
    // Mode 0: everything changed, the layout must be laid anew.
    virtual void SetGeaendert(int nModus);
    BOOL IsGeaendert() const { return m_bGeaendert; }

    // Version word 1; the layout itself is stored by the roof layers.
    void Serialize(CArchive& ar) override;

private:
    BOOL m_bGeaendert = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CPfannenLage)
