// CStich: the user-defined joist placed in a bay of a joist layer, a bay brace whose ends are given
// by their end types and values. This is the least of it that the brace needs: its stored form,
// its name, and that it is laid from its end values also when none is given; the timber-frame
// walls derive the brace's type and end values from its end types.
#pragma once

#include "model/walls/Strebe.h"

class CStich : public CStrebe
{
    DECLARE_SERIAL(CStich)
public:
    // No roll; with bSpeichern in the project store.
    explicit CStich(BOOL bSpeichern = FALSE);

    // The brace's part, then version 2 with the left and right value and end type; version 1
    // (read) alike.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override;
    int GetTyp() const override { return 9; }
    // Its members follow its end types, which the timber-frame walls give it; until then a
    // project's user joists keep what they bring.
    BOOL BautHoelzer() const override { return FALSE; }

    // The left and the right end: 0 open, 1 on a plate (a distance), 2 on a stud (a height).
    Int m_EndTypLinks;
    Int m_EndTypRechts;
    Double m_WertLinks;
    Double m_WertRechts;

private:
    BOOL LegtOhneVorgaben() const override { return TRUE; }
};
DECLARE_RUNTIME_CLASS_OF(CStich)
