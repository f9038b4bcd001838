// CTraufschalungOperation: the eaves boarding of a member whose seat no wall edge gives (a hip or
// valley rafter, or a member no wall edge of the boarding crosses): the eaves-boarding bodies of its
// carrier planes are subtracted from its body. Lives on the stack; its constructor does the work.
#pragma once

#include "core/RefObjectArray.h"
#include "model/members/HolzOperation.h"

class CMultiPlane;
class CTraegerFlaeche;

class CTraufschalungOperation : public CHolzOperation
{
public:
    // Subtracts the bodies of both carrier planes; the result of most volume becomes the body. When
    // nothing is left the body stays as it was and the member is reported to the computation.
    explicit CTraufschalungOperation(CHolz& holz);

protected:
    // After the kinds of the source faces: a new face parallel to a carrier plane (T1 first) is the
    // seat (12), one whose normal leans less than that plane's by 0.1 its side (13).
    void UebertrageFlaechenArten(CHolzMultiPlane& ergebnis, const dictFlaechenZuordnung& zuordnung,
                                 CHolz& holz) override;

private:
    CRefObjectArray<CHolzMultiPlane> m_ergebnisse{1};
};

// The eaves-boarding thickness of the rafters on the plane: its division's rafter pattern's; 0
// without one.
double TraufschalungsDicke(const CTraegerFlaeche& flaeche);
