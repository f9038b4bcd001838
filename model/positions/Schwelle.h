// CSchwelle: the sill pattern of a wall, a plate lying along its carrier plane at a height: a
// dormer's bottom plate, head plate and cheek rails among them. This is the least that the member
// keys and the dormer read and set of it; the timber-frame subsystem fills it in.
#pragma once

#include "model/positions/HolzMuster.h"
#include "model/timberframe/WandVersaetze.h"

class CSchwelle : public CHolzMuster
{
    DECLARE_SERIAL(CSchwelle)
public:
    // No kind text of its own, the height 0 and unset; with bSpeichern in the project store.
    explicit CSchwelle(BOOL bSpeichern = FALSE) : CHolzMuster(bSpeichern) {}

    // The pattern's part, a version word 1, the kind text's id and the height.
    void Serialize(CArchive& ar) override;

    // The kind-name id the sill keeps ("Bottom Plate1" and the like): its kind text when one was
    // given, else 1209, unknown timber.
    virtual UINT GetSchwellenNameID() const { return m_nArtText ? m_nArtText : 1209; }
    // The kind text the user sees ("Head Plate", …); the pattern's own while none was given.
    int GetBenutzerBezeichnungId() const override;
    void SetArtText(UINT nTextId) { m_nArtText = nTextId; }

    // The height of the plate's underside on its wall plane, as its owner places it.
    Double m_Lage;
    CWandVersaetze m_WandVersaetze;

private:
    UINT m_nArtText = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchwelle)
