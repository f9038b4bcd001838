// CZeichnungKoppelpfette: the drawing of the lap-purlin sheet: the building as the 3D drawing shows
// it, and over it a pick marker for every joint place of every shown coupled purlin, so that the
// joint tools can offer them. The markers are made anew at every build; the drawing keeps those of
// the last build alive until the next.
#pragma once

#include "core/GraphObjArray.h"
#include "drawings/kinds/Zeichnung3D.h"

class CZeichnungKoppelpfette : public CZeichnung3D
{
    DECLARE_SERIAL(CZeichnungKoppelpfette)
public:
    // The 3D drawing's part, then version word 1; another version is a bad schema.
    void Serialize(CArchive& ar) override;
    CArbeitsZeichnung* Clone() const override;
    // The 3D drawing, then the markers of the joints in the machining lists of every member of kind
    // "Lap Jointed Purlin" that has a body (a hidden one has none), in the lists' order: a joint
    // listed by two purlins is marked for each.
    BOOL BuildGOArray(const CArbeitsBereich* pBereich) override;
    // "Lap Jointed Purlin".
    BOOL GetTitelID(CString& sTitel) override;

    // The markers of the last build.
    const CGraphObjArray& GetMarken() const { return m_Marken; }

private:
    CGraphObjArray m_Marken;
};
DECLARE_RUNTIME_CLASS_OF(CZeichnungKoppelpfette)
