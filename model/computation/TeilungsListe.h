// CTeilungsListe: a division's positions in ascending order of their values along the axis; equal
// values keep the order they were put in. The list holds its positions; the store owns them too and
// a position that dies leaves the list.
#pragma once

#include "core/RefObjectList.h"

class CTeilung;
class CTeilungsPosition;
class CTeilungsPunkt;

class CTeilungsListe : public CRefObjectList<CTeilungsPosition>
{
public:
    // A list of a division, which lies in it, or with null one of its own.
    explicit CTeilungsListe(CTeilung* pTeilung = nullptr);

    // The point of the first position that has one, the iterator left behind that position; null
    // when no position has a point.
    CTeilungsPunkt* ErsterPunkt(POSITION& pos) const;
    // The point of the next position from the iterator on that has one; null at the end.
    CTeilungsPunkt* NaechsterPunkt(POSITION& pos) const;
    // The node of the position, or null when it is not in the list.
    POSITION FindeKnoten(const CTeilungsPosition* pPosition) const;
    // Puts the position before the first one whose value is strictly greater, or at the tail.
    POSITION SortiereEin(CTeilungsPosition* pPosition);
    // Deletes the positions from the head on with what depends on them; a deletion that fails
    // stops it and leaves the rest. The list's division is held until the end, so that deleting
    // its last holder does not end the list on the way.
    void LoescheAlle();

private:
    CTeilung* const m_pTeilung;
};
