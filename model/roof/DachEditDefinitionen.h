// What the roof-plane edit sheet does with the roof items the user picked: new profile data go
// into every construction definition of the items that has no link (a linked side follows the side
// it links to), and the roofs are computed again only when a definition changed.
#pragma once

#include <vector>

class CDachItem;
class CKonstruktionsDachflaechenDialogTyp;
class CProfilDaten;

// The definition's own profile data: its pitch, overhang and eaves height.
CProfilDaten ProfilDatenVon(const CKonstruktionsDachflaechenDialogTyp& definition);

// After new data: the definition counts as changed and its ground plan's roof is computed again with
// the next roof computation of the storey.
void MarkiereDachGeaendert(CKonstruktionsDachflaechenDialogTyp& definition);

// The definitions of the item that take profile data: construction definitions without a link,
// the last first.
std::vector<CKonstruktionsDachflaechenDialogTyp*> GetEigeneDefinitionen(const CDachItem& item);

// What the application of profile data needs of the definitions and the roof beyond what they
// answer now: the definitions' own profile-data operations and the storey's roof computation.
class IProfilDatenAnwendung
{
public:
    virtual ~IProfilDatenAnwendung() = default;
    // The definition takes the data; whether any of its values changed.
    virtual bool Anwenden(CKonstruktionsDachflaechenDialogTyp& definition, const CProfilDaten& daten) = 0;
    // Computes the roofs of the current storey again and brings the roof object up to date;
    // false when a roof failed, the user told: the roof object is then left as it is.
    virtual bool DaecherBerechnen() = 0;
};

// What the application of profile data did: how many definitions changed, and whether the roofs
// computed again after that stand (false: one failed and was told).
struct SProfilDatenAnwendung
{
    int nGeaendert = 0;
    bool bDaecherBerechnet = true;
};

// Applies the data to the items' own definitions and recomputes the roofs once when at least one
// changed.
SProfilDatenAnwendung WendeProfilDatenAn(const std::vector<CDachItem*>& items, const CProfilDaten& daten,
                                         IProfilDatenAnwendung& anwendung);
