// dictFlaechenZuordnung: the face assignment of a body boolean, from every result face (by identity)
// to the list of input faces it lies in. The map owns its lists.
#pragma once

#include "platform/base/Map.h"

#include <vector>

class CFlaeche;
class CMultiPlane;

using FlaechenListe = std::vector<CFlaeche*>;

class dictFlaechenZuordnung : public CMap<CFlaeche*, CFlaeche*, FlaechenListe*, FlaechenListe*>
{
public:
    dictFlaechenZuordnung();
    dictFlaechenZuordnung(const dictFlaechenZuordnung&) = delete;
    dictFlaechenZuordnung& operator=(const dictFlaechenZuordnung&) = delete;
    ~dictFlaechenZuordnung() override;

    // Enters the list for the result face; a face that has an entry keeps it and the new list is
    // dropped. Whether the list was entered.
    bool Eintragen(CFlaeche* pErgebnis, FlaechenListe liste);
    // The input faces of the result face; null when it has no entry.
    const FlaechenListe* GetListe(CFlaeche* pErgebnis) const;
    // Removes the entry and its list.
    void Entfernen(CFlaeche* pErgebnis);
    // The first result face, in walking order, whose list holds the input face; null when none does.
    CFlaeche* FindeSchluessel(const CFlaeche* pEingabe) const;
    // Deletes every list and empties the map.
    void Leeren();
};

// The one transfer of member-face kinds through a body operation: each face of the result body takes
// the kind of its first source face (among the faces of pQuelle alone, when one is given) when that
// face is a member face; the others keep the kind they have.
void UebertrageQuellArten(CMultiPlane& ergebnis, const dictFlaechenZuordnung& zuordnung,
                          const CMultiPlane* pQuelle);
