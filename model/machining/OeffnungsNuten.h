// CSchlitzen_Blockbohle: the slot in the end face of a log that meets the side of an opening (the
// opening's grooves are CNuten_Falzen_Auswechslung, NutenFalzen.h). Cutting it into the body is the
// slot machining's; until that is built applying one changes nothing.
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BaseBearbeitung.h"

class CAuswechslung;
class CBearbeitetesHolz;

class CSchlitzen_Blockbohle : public CBaseBearbeitung
{
    DECLARE_SERIAL(CSchlitzen_Blockbohle)
public:
    CSchlitzen_Blockbohle() = default;
    // The slot for the opening in the log's end face (5 the start, 6 the end), with the mode; it
    // enters the store and the log, where it replaces the log's older slot for the same opening and
    // end.
    CSchlitzen_Blockbohle(CBearbeitetesHolz& bohle, CAuswechslung& oeffnung, int nSeite, int nModus);

    CAuswechslung* GetOeffnung() const { return m_pOeffnung; }
    int GetSeite() const { return m_nSeite; }
    int GetModus() const { return m_nModus; }
    BOOL Ersetzt(const CBaseBearbeitung* pAndere) const override;

    // The machining base, a version word (1), the face, the mode and the opening as an object
    // reference.
    void Serialize(CArchive& ar) override;

private:
    CPtr<CAuswechslung> m_pOeffnung;
    int m_nSeite = 0;
    int m_nModus = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchlitzen_Blockbohle)
