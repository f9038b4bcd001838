// CHolzOperation: one body operation applied to the bodies of a set of members at once. Every
// member's body is cut by the tool bodies, and each result goes back to the member it was traced to
// through the operation's record of source faces, with the kinds of the member faces it came from.
// The object lives only while it runs; the eaves-boarding operation derives from it.
#pragma once

#include "core/FeldPtr.h"
#include "geometry/bodybooleans/KoerperOperation.h"

#include <unordered_map>

class CHolz;
class CHolzMultiPlane;

class CHolzOperation
{
public:
    CHolzOperation() = default;
    CHolzOperation(const CHolzOperation&) = delete;
    CHolzOperation& operator=(const CHolzOperation&) = delete;
    virtual ~CHolzOperation() = default;

    void AddHolz(CHolz* pHolz) { m_hoelzer.Add(pHolz); }
    // Appends every body of the array to the tool bodies.
    void AddWerkzeugkoerper(const CRefObjectArray<CMultiPlane>& koerper);

    // Cuts the bodies of the members by the tool bodies; nothing without members or tools. A member
    // takes part with its shown body; a body two members share stays with the later of them. Each
    // result goes only to the member it traces back to, a member whose body vanished keeps none.
    // On a failure every member gets its body back and the failure passes on.
    void Ausfuehren();

protected:
    // Gives the faces of the result body their kinds before the member takes it: the base carries
    // the member-face kinds over (UebertrageQuellArten); a subclass may add its own.
    virtual void UebertrageFlaechenArten(CHolzMultiPlane& ergebnis, const dictFlaechenZuordnung& zuordnung,
                                         CHolz& holz);

private:
    using KoerperZuHolz = std::unordered_map<const CMultiPlane*, CHolz*>;

    // The member of the body that the result body's faces came from, by its first face that can be
    // traced; null when none can.
    static CHolz* FindeHolz(const CMultiPlane& ergebnis, const dictFlaechenZuordnung& zuordnung,
                            const KoerperZuHolz& hoelzer);

    Feld_Ptr<CHolz> m_hoelzer{0};
    CKoerperArray m_werkzeugkoerper{1};
};
