// CTeilungsOptionen: the six switches of a division: positions along carrier-area edges square to
// the axis (40083), at corners where the outline changes slope (40084), aligning with the divisions
// of neighbouring planes (40086), two the division itself does not read (40145, 40146), and
// aligning across shared carrier edges (40087).
#pragma once

#include "values/Int.h"
#include "values/target/DialogTarget.h"

class CTeilungsOptionen : public CDialogTarget
{
    DECLARE_SERIAL(CTeilungsOptionen)
public:
    // What the options add to their base's class number for the dialog framework.
    static constexpr int kKlassenNummer = 6;

    CTeilungsOptionen() = default;
    CTeilungsOptionen(const CTeilungsOptionen& andere);
    CTeilungsOptionen& operator=(const CTeilungsOptionen& andere);

    // Its version word first, with no base part (SerializeTeilVersion): version 1 (1 and 2 read),
    // the six values in order.
    void Serialize(CArchive& ar) override;
    // The base's empty map, then the six values: the division's dialog takes them over.
    void CreateValueMap() override;
    void RegisterWerte() override;
    int GetKlassenNummer() const override { return CDialogTarget::GetKlassenNummer() + kKlassenNummer; }

    Int m_Kanten;
    Int m_Knicke;
    Int m_Nachbarn;
    Int m_Wert40145;
    Int m_Wert40146;
    Int m_UeberKanten;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsOptionen)
